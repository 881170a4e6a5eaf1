#pragma once

#include <memory>
#include <string>

/// The state of one request. Poll `done` from a routine; dropping the last handle abandons the request.
struct Download {
    bool done = false;
    std::string body;   // Empty on failure.
    std::string error;  // Empty on success. A status of 400 or above is a failure.
};

/// Downloads that advance with the frame and never block it. This class by itself is a network that is always down;
/// OnlineHttp is the real one.
class Http {
public:
    /// The network handed in at start-up; one that is down until then.
    static Http& Current();
    static void Install(std::unique_ptr<Http> http);

    virtual ~Http() = default;

    /// Never throws: a bad address is a failed download.
    virtual std::shared_ptr<const Download> Get(const std::string& url);

    /// Advances the running downloads; the frame calls this.
    virtual void Poll() {}
};
