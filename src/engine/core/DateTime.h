/*
 * Represents lengths of time and moments as signed 64-bit tick counts. A moment gets its clock
 * fields from the remainder of its day, taken as a span, while year, month and day need a calendar
 * conversion. The Add methods for seconds to days turn their argument into a span and pass through
 * operator+, so overflow and range are checked there; months and years go by the calendar instead.
 * Arithmetic returns new values and leaves its operands alone.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

/// A length of time in ticks of 100 ns. Arithmetic that would overflow throws.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    /// These round to the millisecond.
    static TimeSpan FromSeconds(double seconds);
    // The larger units are scaled to seconds first, so FromSeconds does the rounding and its limit
    // holds for them too.
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // Whole days, not wrapped, whereas the next three are what is left within the larger unit. A
    // span of 90 minutes has Hours 1 and Minutes 30. Division truncates towards zero, so minus 90
    // minutes gives -1 and -30.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    // The totals express the entire span in one unit, fraction included: 90 minutes are 1.5 total
    // hours.
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment, in ticks of 100 ns since 0001-01-01. One outside the years 1 to 9999 throws.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// "2026-01-01T12:00:00", or the date alone.
    static DateTime Parse(std::string_view text);

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    // Ticks are never negative in a moment, so the remainder lies from 0 up to just under one day.
    TimeSpan TimeOfDay() const { return {ticks_ % TimeSpan::kTicksPerDay}; }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    // Fractions count: 1.5 days add 36 hours.
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    // Going by months applies the same cut to the month's last day: 29 February plus one year is
    // 28 February.
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// Fills in yyyy, MM, dd, HH, mm and ss.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    // Two checks apply in turn: the span addition throws on 64-bit overflow, then the constructor
    // throws when the sum leaves the calendar.
    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan{ticks_} + span).ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan{ticks_} - span).ticks); }
    // Needs no overflow check, since both moments lie within the calendar. The result is negative
    // when the other moment is later.
    TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks_ = 0;
};
