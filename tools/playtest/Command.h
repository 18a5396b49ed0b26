#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "playtest/Arguments.h"

namespace ribbon::playtest {

class Session;

/// The members of a command's answer besides "ok".
using Answer = nlohmann::ordered_json;

/// A command could not be done, or an expectation was not met. The game itself is well.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A command's arguments are wrong.
class UsageError : public Failure {
public:
    explicit UsageError(const std::string& problem) : Failure("{}", problem) {}
};

struct Command {
    enum class Needs { Game, Nothing };

    std::string_view name; ///< one word, or two
    std::string_view usage;
    Answer (*run)(Session& session, Arguments& arguments);
    Needs needs = Needs::Game; ///< the game is launched for a command that needs it
};

// The commands by subject, one source file each. The interpreter joins the tables.
std::vector<Command> PlayCommands();
std::vector<Command> LookCommands();
std::vector<Command> DataCommands();
std::vector<Command> MonkeyCommands();
std::vector<Command> MutantCommands();
std::vector<Command> RaceCommands();

/// How long `until` waits unless told otherwise, in seconds.
inline constexpr double kPatience = 30;

/// What `monkey` does: random taps, double taps, drags and waits, clock jumps and suspends. Fails when for 30 s
/// outside a running race nothing can be tapped, when time stands still outside a pause, or when a balance goes below
/// zero. Answers the screens it tapped on.
std::set<std::string> PlayAbout(Session& session, int taps);

/// The answer to `state`.
Answer DescribeState(Session& session);
/// A value as a script writes it: JSON, or else the text as it stands.
Answer ReadValue(const std::string& written);
/// Fails unless `actual` is what the rest of the line says: a value, which =, !=, <, <=, > or >= may precede. An object
/// is matched by the members that it names.
void ExpectValue(const std::string& subject, const Answer& actual, Arguments& arguments);
/// Whether `actual` equals `wanted`, but for members of objects that `wanted` leaves out.
bool Matches(const Answer& actual, const Answer& wanted);

} // namespace ribbon::playtest
