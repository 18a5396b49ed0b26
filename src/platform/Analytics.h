#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ribbon::platform {

/// Takes reports of what players do. Nothing is ever read back.
class Analytics {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace ribbon::platform
