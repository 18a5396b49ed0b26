#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace ribbon {

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// "true" or "false" in any case; anything else is no truth value.
std::optional<bool> ParseBool(std::string_view text);

/// The number that the whole text spells, whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace ribbon
