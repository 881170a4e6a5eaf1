/*
 * Turns calendar fields, seconds and text into ticks and back, leaving month lengths and leap
 * years to std::chrono. Fields become a day count in TicksOf, while clock times are added as
 * spans. Results end in the DateTime constructor that takes ticks, which enforces the calendar's
 * range for the arithmetic built on it.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Error.h"

namespace {

namespace calendar = std::chrono;

constexpr int kLastYear = 9999;
// An exclusive bound: the first tick of the year 10000.
constexpr int64_t kTicksPastLastYear = 3'652'059 * TimeSpan::kTicksPerDay;
constexpr calendar::sys_days kFirstDay = calendar::year(1) / 1 / 1;

calendar::year_month_day DateOf(int64_t ticks) { return kFirstDay + calendar::days(ticks / TimeSpan::kTicksPerDay); }

int64_t TicksOf(int year, int month, int day) {
    // The plain ranges are tested before chrono's narrower types take the numbers; ok() then
    // refuses days such as 30 February.
    const bool plausible = year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    if (!plausible || !(calendar::year(year) / month / day).ok()) Fail("{}-{}-{} is no date", year, month, day);
    return (calendar::sys_days(calendar::year(year) / month / day) - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kLongest = 9e11;
    // The bound keeps the tick count within 64 bits: 9e11 seconds are 9e18 ticks. The negated test
    // refuses NaN too.
    if (!(std::abs(seconds) < kLongest)) Fail("{} seconds is too long a time", seconds);
    return {std::llround(seconds * 1000) * kTicksPerMillisecond};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    if (__builtin_add_overflow(ticks, other.ticks, &other.ticks)) ThrowError("a time overflowed");
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    if (__builtin_sub_overflow(ticks, other.ticks, &other.ticks)) ThrowError("a time overflowed");
    return other;
}

DateTime::DateTime(int64_t ticks) : ticks_(ticks) {
    if (ticks < 0 || ticks >= kTicksPastLastYear) Fail("{} ticks lie outside the calendar", ticks);
}

// Only the date fields are checked against the calendar. The clock fields are added as lengths, so
// hour 24 gives the next midnight.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(DateTime(TicksOf(year, month, day)).AddHours(hour).AddMinutes(minute).AddSeconds(second)) {}

DateTime DateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The separator is matched but not counted, so a date alone reads 3 fields and a full time 6.
    // A time without seconds reads 5 and is refused.
    const int read = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d", &year, &month, &day, &hour,
                                 &minute, &second);
    if (read != 3 && read != 6) Fail("\"{}\" does not read as a date", text);
    return {year, month, day, hour, minute, second};
}

int DateTime::Year() const { return static_cast<int>(DateOf(ticks_).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).day())); }

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from zero so that division splits them again: 2026-01-31 plus 1 is 24313,
    // which is year 2026, remainder 1, hence February. The day is then cut from 31 to 28.
    const int64_t total = int64_t{Year()} * 12 + Month() - 1 + months;
    const DateTime first(static_cast<int>(total / 12), static_cast<int>(total % 12) + 1, 1);
    const auto lastDay = (calendar::year(first.Year()) / first.Month() / calendar::last).day();
    return first.AddDays(std::min(Day(), static_cast<int>(static_cast<unsigned>(lastDay))) - 1) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                      {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    // The mark's length is the padding width, so month 3 under "MM" becomes "03". Only digits are
    // put in, so no replacement can create a new mark.
    for (const auto& [mark, value] : parts) text = Replace(text, mark, Format("{:0{}}", value, mark.size()));
    return text;
}
