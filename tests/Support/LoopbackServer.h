#pragma once

#include <string>
#include <thread>

namespace Testing {

/// Listens on a free local port. With an answer it serves one request; without, it keeps the caller waiting.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& answer);
    ~LoopbackServer();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    /// The first line of the request, once it has been served.
    std::string RequestLine();

private:
    void Serve(const std::string& answer);

    int _socket;
    int _port = 0;
    std::string _request;
    std::thread _thread;
};

}  // namespace Testing
