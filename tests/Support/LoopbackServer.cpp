/*
 * Runs a tiny server on the loopback address. The constructor listens and, given an answer, starts
 * a thread that accepts one client, stores its request and replies. RequestLine and the destructor
 * join that thread.
 */
#include "tests/Support/LoopbackServer.h"

#include <array>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

LoopbackServer::LoopbackServer(const std::string& answer) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Keeps clients that honour this variable from going through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(_socket, anyAddress, length), 0);
    // The port was left at 0, so the system chose one; this reads it back.
    getsockname(_socket, anyAddress, &length);
    _port = ntohs(address.sin_port);
    listen(_socket, 1);
    if (!answer.empty()) _thread = std::thread([this, answer] { Serve(answer); });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread if no request ever came.
    shutdown(_socket, SHUT_RDWR);
    if (_thread.joinable()) _thread.join();
    close(_socket);
}

std::string LoopbackServer::RequestLine() {
    // Joining first ensures that the thread has finished writing _request.
    if (_thread.joinable()) _thread.join();
    return _request.substr(0, _request.find('\r'));
}

void LoopbackServer::Serve(const std::string& answer) {
    const int client = accept(_socket, nullptr, nullptr);
    if (client < 0) return;
    std::array<char, 1024> request{};
    // The spare byte stays zero and ends the string.
    recv(client, request.data(), request.size() - 1, 0);
    _request = request.data();
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
}

}  // namespace Testing
