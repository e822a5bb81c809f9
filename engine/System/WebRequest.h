#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// One HTTP GET, advanced without blocking each time it is asked whether it is done. Destroying it abandons it.
class WebRequest {
public:
    WebRequest(const std::string& url, int timeoutSeconds);
    ~WebRequest();

    /// Percent-encodes a value for use in an address.
    static std::string Escape(std::string_view value);

    bool IsDone();
    /// False for a network failure, a time-out, an untrusted certificate or an HTTP error status.
    bool Succeeded() const;
    const std::string& Text() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace Engine
