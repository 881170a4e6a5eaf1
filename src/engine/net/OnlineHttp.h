#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/net/Http.h"

/// A download that passes either limit fails.
struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(20);
    size_t bytes = 8 << 20;
};

/// The real network. Addresses come from outside, so only http and https are followed, in redirects too.
class OnlineHttp : public Http {
public:
    explicit OnlineHttp(HttpLimits limits = {});
    ~OnlineHttp() override;

    std::shared_ptr<const Download> Get(const std::string& url) override;
    void Poll() override;

private:
    class Transfer;

    HttpLimits limits_;
    void* session_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};
