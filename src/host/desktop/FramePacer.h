#pragma once

#include <chrono>

/// Spaces frames evenly. A late frame is not made up for by early ones.
class FramePacer {
public:
    /// A rate of 0 or less means the default.
    void SetRate(int framesPerSecond);
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    float WaitForFrame();
    /// Forgets the time that has passed, after a pause; the next frame is due at once.
    void Restart() {
        last_ = Timer::now();
        due_ = last_ - FrameTime();
    }

private:
    using Timer = std::chrono::steady_clock;
    static constexpr int kDefaultRate = 60;

    Timer::duration FrameTime() const { return Timer::duration(std::chrono::seconds(1)) / rate_; }

    int rate_ = kDefaultRate;
    Timer::time_point last_ = Timer::now();
    Timer::time_point due_ = last_;
};
