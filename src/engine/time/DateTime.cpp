/*
 * Turns calendar readings into a count of ticks and back, using the chrono calendar for dates and
 * the C library for the local time zone. Both constructors that take arguments end in the same
 * clamp, so arithmetic past either end of the range stops there.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Strings.h"

namespace ribbon {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;

chrono::year_month_day CalendarOf(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

} // namespace

DateTime::DateTime(int64_t ticks) : ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A day too many runs on into the next month: 30 February 2030 becomes 2 March, which is how
    // `ParseIso` comes to refuse it.
    const chrono::sys_days date = chrono::year(year) / month / day;
    const int64_t days = date.time_since_epoch().count() + kDaysBeforeUnixEpoch;
    *this = DateTime((((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::Now() {
    return FromUtcSeconds(UtcSeconds());
}

DateTime DateTime::FromUtcSeconds(double seconds) {
    // Rounding down keeps the fraction from going negative before 1970: -0.25 splits into -1 and
    // 0.75.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm local{};
    localtime_r(&whole, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec)
        .AddSeconds(seconds - static_cast<double>(whole));
}

double DateTime::ToUtcSeconds() const {
    std::tm local{};
    local.tm_year = Year() - 1900;
    local.tm_mon = Month() - 1;
    local.tm_mday = Day();
    local.tm_hour = TimeOfDay().Hours();
    local.tm_min = TimeOfDay().Minutes();
    local.tm_sec = TimeOfDay().Seconds();
    // Lets `mktime` work out whether daylight saving applies at that date.
    local.tm_isdst = -1;
    // `mktime` deals in whole seconds, so the ticks below a second are added back.
    return static_cast<double>(std::mktime(&local)) + TimeSpan{ticks % TimeSpan::kTicksPerSecond}.TotalSeconds();
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // The fixed length also keeps each `substr` below within the text.
    if (text.size() != 19) return std::nullopt;
    // An unreadable field counts as 0 and separators are not looked at here. The comparison with
    // `ToIso` refuses both, such as a space in place of the T.
    const auto field = [&](size_t at, size_t length) { return ParseNumber<int>(text.substr(at, length)).value_or(0); };
    const DateTime parsed(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // Whatever is no real date or time, such as the 30th of February, reads back differently.
    return parsed.ToIso() == text ? std::optional(parsed) : std::nullopt;
}

std::string DateTime::ToIso() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks).day()));
}

} // namespace ribbon
