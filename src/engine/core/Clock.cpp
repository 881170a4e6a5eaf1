/*
 * Gives the date and time from either a held value or the machine. While a value is held, UTC and
 * local time are the same and only `Set` and `Advance` change it; `UseSystem` drops it.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace {

/// Empty while the machine's clock is followed.
std::optional<DateTime>& SetTime() {
    static std::optional<DateTime> time = DateTime(2026, 1, 1, 12);
    return time;
}

}  // namespace

DateTime Clock::UtcNow() {
    if (SetTime()) return *SetTime();
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(1970, 1, 1) + TimeSpan{sinceEpoch.count()};
}

DateTime Clock::LocalNow() {
    if (SetTime()) return *SetTime();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is seconds east of UTC, so a zone two hours ahead adds 7200.
    return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Clock::UseSystem() { SetTime().reset(); }

void Clock::Set(DateTime utc) { SetTime() = utc; }

void Clock::Advance(TimeSpan span) {
    if (SetTime()) Set(*SetTime() + span);
}
