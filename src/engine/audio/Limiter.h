#pragma once

#include <span>
#include <vector>

/// Holds interleaved stereo under a ceiling. It looks a little ahead, so that the gain slides down before a peak
/// instead of jumping at it, and the sound comes out that much later.
class Limiter {
public:
    Limiter(float ceilingDecibels, int sampleRate);

    /// In place.
    void Apply(std::span<float> stereo);

private:
    struct Frame {
        float left = 0, right = 0;
        /// The gain at which this frame just meets the ceiling, or 1.
        float need = 1;
    };

    float GainAhead() const;

    float ceiling_;
    float recovery_;
    std::vector<Frame> ahead_;
    size_t oldest_ = 0;
    /// How many waiting frames are over the ceiling.
    int loudAhead_ = 0;
    float gain_ = 1;
};
