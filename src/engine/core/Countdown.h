#pragma once

/// Seconds left until something happens; -1 while nothing is due. It reads and is set as a plain number.
/// It fires on the first step that finds it run out, so one that is set to 0 fires on the next step.
struct Countdown {
    static constexpr float kOff = -1;

    float left = kOff;

    constexpr Countdown() = default;
    constexpr Countdown(float seconds) : left(seconds) {}
    constexpr operator float() const { return left; }

    constexpr bool IsRunning() const { return left > 0; }
    /// Run out, and yet to fire.
    constexpr bool IsDue() const { return left <= 0 && left > kOff; }
    constexpr void Stop() { left = kOff; }

    /// Counts down without ever firing, and tells whether it was running.
    constexpr bool Tick(float dt) {
        if (!IsRunning()) return false;
        left -= dt;
        return true;
    }
    /// One step: counts down, or else tells, once, that the time is up.
    constexpr bool Expires(float dt) {
        if (Tick(dt) || !IsDue()) return false;
        Stop();
        return true;
    }
};
