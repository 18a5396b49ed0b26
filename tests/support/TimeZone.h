#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace ribbon {

/// The local time zone of the process for as long as it lives; the one before comes back after. For the tests of
/// what a day is across the changes of summer time.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) before = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() {
        if (before) {
            setenv("TZ", before->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> before;
};

} // namespace ribbon
