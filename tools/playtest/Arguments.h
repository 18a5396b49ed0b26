#pragma once

#include <string>
#include <string_view>

namespace ribbon::playtest {

/// The words of a command line, taken from the front. What is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }

    /// Up to the next space, or all that stands in double quotes.
    std::string Word();
    double Number();
    double Number(double fallback) { return IsEmpty() ? fallback : Number(); }
    /// A number of seconds or of times, which cannot be negative.
    double Amount();
    double Amount(double fallback) { return IsEmpty() ? fallback : Amount(); }
    /// All that is left of the line.
    std::string Rest();

private:
    std::string_view rest;
};

} // namespace ribbon::playtest
