#pragma once

#include <filesystem>

#include "playtest/Command.h"
#include "playtest/OfferTable.h"

namespace ribbon::playtest {

/// Runs lines of commands against a session. Empty lines and lines that begin with # are passed over.
class Interpreter {
public:
    /// When `strict`, a command also fails if Qt or a view warned of anything while it ran.
    Interpreter(Session& session, bool strict);

    /// The answer with its "ok", or nothing for a line without a command. What the game itself throws passes through,
    /// since it cannot go on after that.
    std::optional<Answer> Run(std::string_view line);
    /// Runs a line that must succeed, and throws a Failure otherwise.
    void Require(std::string_view line);
    /// Runs a file until a command fails, hands on every answer, and says whether all went well.
    bool RunScript(const std::filesystem::path& file, const std::function<void(const Answer&)>& report);
    /// The same for lines that were written in `file`, which includes are looked for beside.
    bool RunLines(const std::filesystem::path& file, const std::vector<ScriptLine>& lines,
                  const std::function<void(const Answer&)>& report);

    /// Every command with its arguments, one a line.
    static std::string Usage();

private:
    Answer Dispatch(Arguments arguments);
    void Include(const std::string& name);

    Session& session;
    bool strict;
    std::vector<std::filesystem::path> scripts; ///< those being run, the innermost last
};

} // namespace ribbon::playtest
