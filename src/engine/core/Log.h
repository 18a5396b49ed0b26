/*
 * Formats messages with fmt and passes them to `Write` with their level. Format strings are
 * checked against their arguments as the code compiles. The text is built before the logger looks
 * at the level, so a line that is not shown still costs its formatting.
 */
#pragma once

#include <fmt/format.h>

#include <string_view>

/// The debug log. It goes to standard error; SPDLOG_LEVEL=debug in the environment shows every line.
namespace ribbon::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace ribbon::Log
