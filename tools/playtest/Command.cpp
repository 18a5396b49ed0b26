/*
 * Reads values as scripts write them and compares them with what the game holds. ExpectValue takes
 * an optional relation and a value from the line, tries Matches first, and compares by size only
 * if that fails.
 */
#include "playtest/Command.h"

namespace ribbon::playtest {

Answer ReadValue(const std::string& written) {
    return Answer::accept(written) ? Answer::parse(written) : Answer(written);
}

bool Matches(const Answer& actual, const Answer& wanted) {
    // Much is stored and logged as text, which a script should not have to know.
    if (actual.is_string() && !wanted.is_string()) {
        const Answer read = ReadValue(actual);
        return !read.is_string() && Matches(read, wanted);
    }
    // Compared as floats, so that a float 0.1 widened to double still equals a written 0.1.
    if (actual.is_number_float() && wanted.is_number()) return actual.get<float>() == wanted.get<float>();
    if (!wanted.is_object()) return actual == wanted;
    for (const auto& [key, value] : wanted.items()) {
        if (!actual.contains(key) || !Matches(actual[key], value)) return false;
    }
    return true;
}

void ExpectValue(const std::string& subject, const Answer& actual, Arguments& arguments) {
    constexpr std::array kRelations{"=", "!=", "<", "<=", ">", ">="};
    // Peeks through a copy, so that a value without a relation stays on the line.
    const bool related = std::ranges::count(kRelations, Arguments(arguments).Word()) > 0;
    const std::string relation = related ? arguments.Word() : "=";
    const Answer wanted = ReadValue(arguments.Rest());

    // Equal values satisfy =, <= and >=. For 5 <= 7 this is false, and the comparison below
    // decides.
    bool holds = Matches(actual, wanted) ? relation != "!=" && relation.ends_with('=') : relation == "!=";
    const Answer number = actual.is_string() ? ReadValue(actual) : actual;
    if (!holds && number.is_number() && wanted.is_number()) {
        holds = (relation[0] == '<' && number < wanted) || (relation[0] == '>' && number > wanted);
    }
    if (!holds) throw Failure("{} is {}, expected {} {}", subject, actual.dump(), relation, wanted.dump());
}

} // namespace ribbon::playtest
