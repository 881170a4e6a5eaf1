#pragma once

#include <cstdint>

/// Frame time in seconds. Game time follows the scale; real time runs on. Neither goes back while a game runs.
class Time {
public:
    static constexpr float kFixedDelta = 0.02f;
    static constexpr float kMaxDelta = 0.1f;

    /// Game time since the last frame; inside a fixed step, the step's length.
    static float Delta() { return delta_; }
    static float RealDelta() { return realDelta_; }
    static float Now() { return static_cast<float>(now_); }
    static float RealNow() { return static_cast<float>(realNow_); }
    static int64_t FrameCount() { return frameCount_; }

    static float Scale() { return scale_; }
    /// Takes effect with the next frame. 0 pauses; a negative scale counts as 0.
    static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

    /// Back to the program's start: both times and the frame count at 0, the scale at 1. Only between two tests.
    static void Restart() {
        delta_ = realDelta_ = 0;
        scale_ = 1;
        now_ = realNow_ = 0;
        frameCount_ = fixedStepCount_ = 0;
    }

private:
    friend class World;
    friend class Wait;
    static inline float delta_ = 0;
    static inline float realDelta_ = 0;
    static inline float scale_ = 1;
    static inline double now_ = 0;
    static inline double realNow_ = 0;
    static inline int64_t frameCount_ = 0;
    static inline int64_t fixedStepCount_ = 0;
};
