/*
 * Turns lines of text into commands run on a session, and their outcomes into answers. Run trims a
 * line, Dispatch handles the include forms itself or finds the command in the joined tables, and a
 * Failure thrown on the way becomes an answer with "ok" false. Includes lead back through
 * RunScript and RunLines to Run, so scripts nest. The stack of script paths shows where to look
 * for the next include and how deep the nesting is.
 */
#include "playtest/Interpreter.h"

#include <QScopeGuard>
#include <fstream>

#include "engine/core/Strings.h"
#include "playtest/Headless.h"
#include "playtest/Inspection.h"
#include "playtest/Project.h"
#include "playtest/Session.h"

namespace ribbon::playtest {
namespace {

namespace fs = std::filesystem;

// Under a script that was started directly, 16 includes can nest; the 17th finds 17 paths on the
// stack and is refused.
constexpr size_t kDeepestInclude = 16;

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (const auto table : {PlayCommands, LookCommands, DataCommands, MonkeyCommands, MutantCommands, RaceCommands}) {
        std::ranges::copy(table(), std::back_inserter(all));
    }
    return all;
}

const Command* FindCommand(const std::string& name) {
    // Built once and kept, so the pointers handed out stay valid.
    static const std::vector<Command> kCommands = AllCommands();
    const auto found = std::ranges::find(kCommands, name, &Command::name);
    return found == kCommands.end() ? nullptr : &*found;
}

/// Takes the command's name off the front of the line.
const Command& TakeCommand(Arguments& arguments) {
    const std::string first = arguments.Word();
    // Two words are tried before one, on a copy, so that "expect shown PATH" finds "expect shown".
    // For "shot a.png" the pair is unknown, and the second word is still there as the argument of
    // "shot".
    if (Arguments after = arguments; !after.IsEmpty()) {
        if (const Command* command = FindCommand(first + " " + after.Word())) {
            arguments = after;
            return *command;
        }
    }
    if (const Command* command = FindCommand(first)) return *command;
    throw Failure("there is no such command: {} {}", first, arguments.Rest());
}

Answer Refusal(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

} // namespace

Interpreter::Interpreter(Session& session, bool strict) : session(session), strict(strict) {}

std::string Interpreter::Usage() {
    std::string usage = "  include SCRIPT\n  include-if-shown PATH SCRIPT [SECONDS]\n";
    for (const Command& command : AllCommands()) usage += fmt::format("  {} {}\n", command.name, command.usage);
    return usage;
}

std::optional<Answer> Interpreter::Run(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return std::nullopt;
    try {
        const Answer result = Dispatch(Arguments(line));
        // Taken even when not strict, so that the warnings of one command are not counted against
        // a later one. Lines of an included script have already taken their own.
        const std::vector<std::string> warnings = TakeWarnings();
        if (strict && !warnings.empty()) throw Failure("{}", fmt::join(warnings, "; "));
        Answer answer{{"ok", true}};
        // A command that returns nothing gives null, and its answer is then just "ok".
        if (result.is_object()) answer.update(result);
        return answer;
    } catch (const Failure& failure) {
        return Refusal(failure.what());
    }
}

void Interpreter::Require(std::string_view line) {
    const std::optional<Answer> answer = Run(line);
    // A blank line or a comment has no answer and passes.
    if (answer && answer->at("ok") == false) throw Failure("{}: {}", line, answer->at("error").get<std::string>());
}

Answer Interpreter::Dispatch(Arguments arguments) {
    // Reads ahead on a copy, because TakeCommand needs the line from its first word.
    Arguments after = arguments;
    if (const std::string first = after.Word(); first == "include") {
        Include(after.Word());
        return {};
    } else if (first == "include-if-shown") {
        // What a player does only when the game asks for it, such as waiting for energy that has run out.
        const std::string path = after.Word();
        const std::string name = after.Word();
        if (name.empty()) throw Failure("usage: include-if-shown PATH SCRIPT [SECONDS]");
        session.Launch();
        // The wait is 0 seconds when none is given. Not being shown is no failure: the answer says
        // "included" false and the script goes on.
        const bool shown = session.RunUntil([&] { return IsReady(path); }, after.Amount(0));
        if (shown) Include(name);
        return {{"included", shown}};
    }
    const Command& command = TakeCommand(arguments);
    if (command.needs == Command::Needs::Game) session.Launch();
    try {
        Answer answer = command.run(session, arguments);
        // Checked after the run, since only the command knows how many words it takes. Its effects
        // have already happened by then.
        if (!arguments.IsEmpty()) throw UsageError("there are too many arguments");
        return answer;
    } catch (const UsageError& error) {
        throw Failure("{}; usage: {} {}", error.what(), command.name, command.usage);
    }
}

void Interpreter::Include(const std::string& name) {
    if (scripts.size() > kDeepestInclude) throw Failure("{} includes itself", name);
    // Relative to the script that holds the include, or to the working directory when no script is
    // running.
    const fs::path beside = scripts.empty() ? fs::path(name) : scripts.back().parent_path() / name;
    // Failing that, the name is looked up among the shared scripts: "login" becomes
    // tests/journeys/include/login.play.
    const fs::path file =
        fs::is_regular_file(beside) ? beside : ProjectFolder() / "tests/journeys/include" / (name + ".play");
    // Successful answers from inside are dropped. A failure is thrown on to the line that holds
    // the include, so the message gathers both places, as in "outer.play:3: include a.play:
    // a.play:2: ...".
    RunScript(file, [](const Answer& answer) {
        if (answer["ok"] == false) throw Failure("{}", answer["error"].get<std::string>());
    });
}

bool Interpreter::RunScript(const fs::path& file, const std::function<void(const Answer&)>& report) {
    std::ifstream script(file);
    if (!script) {
        report(Refusal(file.string() + " cannot be read"));
        return false;
    }
    std::vector<ScriptLine> lines;
    // Numbers start at 1 and count blank lines and comments, so they match an editor's.
    for (std::string line; std::getline(script, line);) lines.push_back({line, static_cast<int>(lines.size()) + 1});
    return RunLines(file, lines, report);
}

bool Interpreter::RunLines(const fs::path& file, const std::vector<ScriptLine>& lines,
                           const std::function<void(const Answer&)>& report) {
    scripts.push_back(file);
    // Pops the path on a throw as well, which is how a failed include leaves; otherwise later
    // includes would be looked for beside the wrong script.
    const auto leave = qScopeGuard([this] { scripts.pop_back(); });
    for (const ScriptLine& line : lines) {
        const std::optional<Answer> answer = Run(line.text);
        if (!answer) continue;
        if (answer->at("ok") == false) {
            const std::string error = answer->at("error");
            report(
                Refusal(fmt::format("{}:{}: {}: {}", file.filename().string(), line.number, Trim(line.text), error)));
            return false;
        }
        report(*answer);
    }
    return true;
}

} // namespace ribbon::playtest
