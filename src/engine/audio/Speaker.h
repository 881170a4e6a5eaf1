#pragma once

#include <functional>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include <AL/alc.h>

/// The default output, fed the game's own mix piece by piece from a thread of its own, so that the mix can be
/// treated as a whole before it is heard.
class Speaker {
public:
    /// Fills interleaved stereo at the speaker's rate.
    using Mix = std::function<void(std::span<float>)>;

    /// None when there is no output.
    static std::unique_ptr<Speaker> Open();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    int SampleRate() const { return rate_; }
    /// Starts playing what `mix` gives.
    void Start(Mix mix);
    void SetSuspended(bool suspended);

private:
    Speaker(ALCdevice* device, ALCcontext* context);
    void Feed(const std::stop_token& stop);
    void Fill(unsigned buffer);

    ALCdevice* device_;
    ALCcontext* context_;
    int rate_ = 0;
    unsigned source_ = 0;
    std::vector<unsigned> buffers_;
    std::vector<float> piece_;
    Mix mix_;
    std::jthread feeder_;
};
