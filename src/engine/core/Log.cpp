/*
 * Writes messages to standard error through one spdlog logger, made on the first call.
 */
#include "engine/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <array>

namespace ribbon::Log {

void Write(Level level, std::string_view message) {
    static const auto logger = [] {
        spdlog::cfg::load_env_levels();
        auto made = spdlog::stderr_logger_mt("game");
        made->set_pattern("[%l] %v");
        return made;
    }();
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // The level's number picks the entry, so the table must keep the order of `Level`.
    logger->log(kLevels[static_cast<size_t>(level)], message);
}

} // namespace ribbon::Log
