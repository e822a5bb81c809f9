#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/System/Screen.h"
#include "engine/System/SystemInfo.h"
#include "engine/System/WebRequest.h"
#include "tests/Support/TestApp.h"

namespace {

using namespace Engine;

TEST(SystemInfo, ReadsTheLanguageFromALocale) {
    using enum SystemLanguage;
    const std::pair<const char*, SystemLanguage> cases[] = {{"ja_JP.UTF-8", Japanese},
                                                            {"es:en", Spanish},
                                                            {"zh_TW.UTF-8", ChineseTraditional},
                                                            {"zh", Chinese},
                                                            {"ca_ES@valencia", Catalan},
                                                            {"fil_PH", Unknown},
                                                            {"C.UTF-8", Unknown},
                                                            {"", Unknown}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfCulture(SystemInfo::CultureOfLocale(locale)), language) << locale;
}

TEST(Screen, AnnouncesANewSizeOnce) {
    Testing::TestApp app;
    int announcements = 0;
    Screen::Resized().Register(&app, [&] { ++announcements; });
    Screen::SetResolution({1280, 720}, FullScreenMode::Windowed);
    app.Step(3);
    EXPECT_EQ(announcements, 1);
}

/// Listens on a free local port. With an answer it serves one request; without, it keeps the caller waiting.
class Server {
public:
    explicit Server(const std::string& answer) {
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        socklen_t length = sizeof _address;
        EXPECT_EQ(bind(_socket, address, length), 0);
        getsockname(_socket, address, &length);
        listen(_socket, 1);
        if (!answer.empty()) _thread = std::jthread([this, answer] { Serve(answer); });
    }
    ~Server() { close(_socket); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(_address.sin_port)); }

private:
    void Serve(const std::string& answer) const {
        const int client = accept(_socket, nullptr, nullptr);
        std::array<char, 1024> request{};
        recv(client, request.data(), request.size(), 0);
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::jthread _thread;
};

std::optional<std::string> Get(const std::string& url) {
    WebRequest request(url, 1);
    while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return request.Succeeded() ? std::optional(request.Text()) : std::nullopt;
}

TEST(WebRequest, SucceedsOnlyWithATimelyGoodAnswerFromAWebServer) {
    setenv("no_proxy", "127.0.0.1", 1);
    EXPECT_EQ(Get(Server("HTTP/1.0 200 OK\r\n\r\nhello").Url()), "hello");
    EXPECT_EQ(Get(Server("HTTP/1.0 404 Not Found\r\n\r\nsorry").Url()), std::nullopt);
    EXPECT_EQ(Get(Server("").Url()), std::nullopt);
    EXPECT_EQ(Get("file://" + Testing::SourceFolder() + "/CMakeLists.txt"), std::nullopt);
}

}  // namespace
