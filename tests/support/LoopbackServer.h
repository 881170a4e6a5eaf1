#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web server on this machine for tests. A path that it has not been given answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = "") const;

    void Serve(const std::string& path, const std::string& body);
    void Redirect(const std::string& path, const std::string& url);
    /// Takes the request and never answers.
    void Stall(const std::string& path);

    /// The paths asked for so far, in order.
    std::vector<std::string> Requests();

private:
    void SetAnswer(const std::string& path, std::string answer);
    std::string AnswerTo(const std::string& path);
    void Listen();

    int listener_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
