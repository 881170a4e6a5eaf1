#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLookAheadSeconds = 0.0015f;
constexpr float kRecoverySeconds = 0.08f;
constexpr float kDecibelsPerDecade = 20;

}  // namespace

Limiter::Limiter(float ceilingDecibels, int sampleRate)
    : ceiling_(std::pow(10.0f, ceilingDecibels / kDecibelsPerDecade)),
      recovery_(1 - std::exp(-1 / (kRecoverySeconds * static_cast<float>(sampleRate)))),
      ahead_(std::max(2, static_cast<int>(kLookAheadSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Apply(std::span<float> stereo) {
    for (size_t at = 0; at + 1 < stereo.size(); at += 2) {
        const float peak = std::max(std::abs(stereo[at]), std::abs(stereo[at + 1]));
        // The oldest frame goes out now, and the one that comes in takes its place.
        oldest_ = (oldest_ + 1) % ahead_.size();
        const Frame out = ahead_[oldest_];
        gain_ = std::min(loudAhead_ > 0 ? GainAhead() : 1, gain_ + (1 - gain_) * recovery_);
        const Frame in = {stereo[at], stereo[at + 1], peak > ceiling_ ? ceiling_ / peak : 1};
        loudAhead_ += (in.need < 1) - (out.need < 1);
        ahead_[oldest_] = in;
        stereo[at] = out.left * gain_;
        stereo[at + 1] = out.right * gain_;
    }
}

/// The highest gain that reaches, by a straight slide, each waiting frame's need by the time that frame goes out.
float Limiter::GainAhead() const {
    const size_t size = ahead_.size();
    float gain = 1;
    for (size_t distance = 0; distance < size; ++distance) {
        const float need = ahead_[(oldest_ + distance) % size].need;
        if (need < 1) gain = std::min(gain, need + (1 - need) * static_cast<float>(distance) / size);
    }
    return gain;
}
