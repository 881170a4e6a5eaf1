/*
 * Sleeps up to a running due time and measures the real time between wake-ups.
 */
#include "host/desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

void FramePacer::SetRate(int framesPerSecond) { rate_ = framesPerSecond > 0 ? framesPerSecond : kDefaultRate; }

float FramePacer::WaitForFrame() {
    // A due time already past becomes now, and later frames count from there.
    due_ = std::max(due_ + FrameTime(), Timer::now());
    std::this_thread::sleep_until(due_);
    const Timer::time_point previous = std::exchange(last_, Timer::now());
    return std::chrono::duration<float>(last_ - previous).count();
}
