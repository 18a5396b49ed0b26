#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ribbon {

/// A length of calendar time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * kTicksPerSecond)}; }
    static constexpr TimeSpan FromDays(int64_t days) { return {days * kTicksPerDay}; }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

    /// The parts as a countdown shows them: whole days, then the hours, minutes and seconds left over.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of the local calendar and clock, in ticks since 0001-01-01. It is stored as that number, and always lies
/// within the years 1 to 9999.
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    /// What the local clock reads at a moment given in seconds since the Unix epoch, and the reverse.
    static DateTime FromUtcSeconds(double seconds);
    double ToUtcSeconds() const;

    /// Reads and writes the form 2030-01-15T12:00:00.
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string ToIso() const;

    int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// The midnight that began this day.
    DateTime Date() const { return DateTime(ticks - TimeOfDay().ticks); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

    DateTime AddDays(int days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks); }
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

/// The wall clock in seconds since the Unix epoch.
double UtcSeconds();

} // namespace ribbon
