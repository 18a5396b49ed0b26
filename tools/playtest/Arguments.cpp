/*
 * Takes a command line apart from the front, each call shortening what is left. Number builds on
 * Word, and Amount on Number, so all share its quoting and its error for a missing word. The line
 * is only viewed, so its text must outlive the object.
 */
#include "playtest/Arguments.h"

#include "engine/core/Strings.h"
#include "playtest/Command.h"

namespace ribbon::playtest {
namespace {

constexpr double kLargestAmount = 1e7;

} // namespace

Arguments::Arguments(std::string_view line) : rest(Trim(line)) {}

std::string Arguments::Word() {
    if (IsEmpty()) throw UsageError("an argument is missing");
    const bool quoted = rest.starts_with('"');
    if (quoted) rest.remove_prefix(1);
    // A quote that is never closed runs to the end of the line.
    const size_t end = std::min(rest.find_first_of(quoted ? "\"" : " \t"), rest.size());
    std::string word(rest.substr(0, end));
    // Skips the closing quote or the space too: "a b" 5 leaves 5.
    rest = Trim(rest.substr(std::min(end + 1, rest.size())));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = ParseNumber<double>(word);
    if (!number || !std::isfinite(*number)) throw UsageError(word + " is not a number");
    return *number;
}

double Arguments::Amount() {
    const double amount = Number();
    if (amount < 0 || amount > kLargestAmount) throw UsageError(fmt::format("{} is out of range", amount));
    return amount;
}

std::string Arguments::Rest() {
    return std::string(std::exchange(rest, {}));
}

} // namespace ribbon::playtest
