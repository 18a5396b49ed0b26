/*
 * Turns the command line into `SessionSettings` and plays commands in one session, from a script,
 * from one row of a table of offers or from standard input. Answers go to standard output as JSON,
 * one a line, and the exit code tells whether the play succeeded.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Strings.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"

namespace {

using namespace ribbon;
using namespace ribbon::playtest;

void Print(const Answer& answer) {
    // An indent of -1 keeps the answer on one line. Bytes that are not UTF-8 are replaced, where
    // the default handler would throw. `std::endl` flushes, so a program at the other end of a
    // pipe gets each answer at once.
    std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
}

DateTime ReadDate(const std::string& text) {
    const std::optional<DateTime> date = DateTime::ParseIso(text);
    // Thrown while the options are parsed, so `CLI11_PARSE` reports it like any other bad option.
    if (!date) throw CLI::ValidationError("--now", "must look like 2030-01-15T12:00:00");
    return *date;
}

QSize ReadSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that is no number becomes 0, which makes the size empty. For "540" alone, front and
    // back are the same part and give 540x540, so only the count of sides rejects it.
    const QSize size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || size.isEmpty()) throw CLI::ValidationError("--size", "must look like 540x960");
    return size;
}

bool Play(const SessionSettings& settings, const std::string& script, const std::string& row, bool strict) {
    Session session(settings);
    Interpreter interpreter(session, strict);
    if (!row.empty()) return interpreter.RunLines(script, OfferRowScript(script, row), Print);
    if (!script.empty()) return interpreter.RunScript(script, Print);
    // Runs to the end of the input and returns true whatever the answers were; only an exception
    // makes this way of playing fail.
    for (std::string line; std::getline(std::cin, line);) {
        if (const std::optional<Answer> answer = interpreter.Run(line)) Print(*answer);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    SessionSettings settings;
    std::string script;
    std::string row;
    bool strict = false;

    CLI::App options("Plays Nitro Ribbon without a display, one command a line.", "playtest");
    options.add_option("SCRIPT", script, "The commands; without it they are read from standard input");
    options.add_option("--data", settings.dataFolder, "The data folder; a temporary one unless given");
    options.add_option("--seed", settings.seed, "Of every random choice")->capture_default_str();
    options.add_option_function<std::string>(
        "--now", [&](const std::string& text) { settings.now = ReadDate(text); }, "Local time at the start");
    options.add_option_function<std::string>(
        "--size", [&](const std::string& text) { settings.size = ReadSize(text); }, "Of the screen: 540x960");
    options.add_option("--notch", settings.notch, "Layout units that a notch takes from the top");
    options.add_option("--row", row, "Plays that row of SCRIPT, a table of offers, declined and then taken");
    options.add_flag("--strict", strict, "Fail on a warning from a view");
    options.footer("Commands:\n" + Interpreter::Usage());
    CLI11_PARSE(options, argc, argv);

    try {
        return Play(settings, script, row, strict) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Whoever reads the answers learns of the failure in the same form as the rest.
        Print({{"ok", false}, {"error", error.what()}});
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
