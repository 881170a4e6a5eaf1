#pragma once

#include "engine/core/DateTime.h"

/// The calendar clock. Until start-up hands it a source, it stands at noon of 2026-01-01 and moves only by `Advance`.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();

    /// Follows the machine's date and time zone.
    static void UseSystem();
    /// Stands at `utc`, with local time equal to it.
    static void Set(DateTime utc);
    /// Moves a clock that was set; the machine's clock is left alone.
    static void Advance(TimeSpan span);
};
