/*
 * Answers HTTP requests on a loopback port from one background thread, one connection at a time. A
 * test sets whole answers by path; the thread looks them up and notes each path asked for, and one
 * mutex guards both. Connections stay open until the accept loop ends, so it is Content-Length
 * that tells a client where a body ends.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

std::string Answer(const std::string& head, const std::string& body = "") {
    return "HTTP/1.1 " + head + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

// Reads up to the blank line that ends the head. When the client closes or the time runs out, what
// has come so far is parsed; nothing at all gives an empty path.
std::string ReadRequestedPath(int connection) {
    std::string request;
    char byte = 0;
    while (!request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1) request += byte;
    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port in `address` is 0, so bind takes a free one and getsockname writes its number back.
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LoopbackServer::Listen, this);
}

LoopbackServer::~LoopbackServer() {
    // The shutdown makes a blocked accept fail, which ends Listen. The socket is closed only after
    // the join, so that the thread cannot use a descriptor number that has been given out again.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Serve(const std::string& path, const std::string& body) {
    SetAnswer(path, Answer("200 OK", body));
}

void LoopbackServer::Redirect(const std::string& path, const std::string& url) {
    SetAnswer(path, Answer("302 Found\r\nLocation: " + url));
}

// An empty answer sends no bytes and the connection stays open, so the client waits.
void LoopbackServer::Stall(const std::string& path) { SetAnswer(path, ""); }

std::vector<std::string> LoopbackServer::Requests() {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::SetAnswer(const std::string& path, std::string answer) {
    const std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
}

std::string LoopbackServer::AnswerTo(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // Noted before the answer goes out, so a client that has its answer finds its path in
    // Requests.
    requests_.push_back(path);
    return answers_.contains(path) ? answers_.at(path) : Answer("404 Not Found");
}

void LoopbackServer::Listen() {
    // The limit keeps a client that has stopped polling from holding the server, and so the test, for ever.
    constexpr timeval kPatience{.tv_sec = 5, .tv_usec = 0};
    std::vector<int> connections;
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        connections.push_back(connection);
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
        const std::string answer = AnswerTo(ReadRequestedPath(connection));
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
    for (const int connection : connections) close(connection);
}
