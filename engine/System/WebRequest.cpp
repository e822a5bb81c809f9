/*
 * Runs one transfer on a curl multi handle, so that the caller's polling drives it instead of a
 * thread. The constructor sets the options and attaches the request; each `IsDone` moves the bytes
 * that are ready, which `Append` collects, until a result is stored. That result is final, and
 * `Succeeded` reads it.
 */
#include "engine/System/WebRequest.h"

#include <optional>

#include <curl/curl.h>

namespace Engine {
namespace {

constexpr long MaxRedirects = 10;

// Curl aborts the transfer if the returned count differs from what it handed over.
size_t Append(char* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

}  // namespace

struct WebRequest::Transfer {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl_easy_init(), curl_easy_cleanup};
    // Empty while the transfer runs; a value of either kind, success or error, means it is over.
    std::optional<CURLcode> result;
    std::string text;
};

WebRequest::WebRequest(const std::string& url, int timeoutSeconds) : _transfer(std::make_unique<Transfer>()) {
    CURL* request = _transfer->request.get();
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    // The first address may be plain http, but a redirect must lead to https.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &_transfer->text);
    // A request that cannot start counts as finished and failed, so a caller waiting on `IsDone`
    // does not wait forever.
    if (curl_multi_add_handle(_transfer->driver.get(), request) != CURLM_OK) _transfer->result = CURLE_FAILED_INIT;
}

WebRequest::~WebRequest() {
    // Curl wants a request detached before either handle is cleaned up, which the members'
    // destructors do next.
    curl_multi_remove_handle(_transfer->driver.get(), _transfer->request.get());
}

std::string WebRequest::Escape(std::string_view value) {
    // Curl takes a length of 0 to mean a terminated string and would measure it itself, but a view
    // need not be terminated.
    if (value.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    return escaped ? escaped.get() : "";
}

bool WebRequest::IsDone() {
    if (_transfer->result) return true;
    int count = 0;
    if (curl_multi_perform(_transfer->driver.get(), &count) != CURLM_OK) _transfer->result = CURLE_FAILED_INIT;
    if (const CURLMsg* message = curl_multi_info_read(_transfer->driver.get(), &count))
        _transfer->result = message->data.result;
    return _transfer->result.has_value();
}

bool WebRequest::Succeeded() const {
    return _transfer->result == CURLE_OK;
}

const std::string& WebRequest::Text() const {
    return _transfer->text;
}

}  // namespace Engine
