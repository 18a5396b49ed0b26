// The data folder: seeding it, and expectations about what the game has written there.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Strings.h"

#include "playtest/Command.h"
#include "playtest/Session.h"

namespace ribbon::playtest {
namespace {

// A key that is not stored gives null, which the expectations below treat as a value like any
// other.
Answer Stored(Session& session, const std::string& key) {
    const PreferenceStore::Values& values = session.Store().All();
    const auto found = values.find(key);
    return found == values.end() ? Answer()
                                 : std::visit([](const auto& value) { return Answer(value); }, found->second);
}

// Records are stored as text, so the text is read as JSON here to make its members reachable. Text
// that is not JSON stays a string.
Answer StoredRecord(Session& session, const std::string& key) {
    const Answer stored = Stored(session, key);
    return stored.is_string() ? ReadValue(stored) : stored;
}

// Null deletes the key, numbers are stored as numbers, and everything else as text: a string as it
// stands, an object, array or boolean as its JSON. Each call commits, so a seeded value is written
// before the next command runs.
void Seed(Session& session, const std::string& key, const Answer& value) {
    if (session.IsRunning()) throw Failure("the store is seeded before the game runs, or after restart");
    PreferenceStore& store = session.Store();
    if (value.is_null()) {
        store.DeleteKey(key);
    } else if (value.is_number()) {
        // Naming Value in the first branch keeps whole numbers whole. With a plain double there,
        // both branches would become double.
        store.Set(key, value.is_number_float() ? PreferenceStore::Value(value.get<double>()) : value.get<int64_t>());
    } else {
        store.SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    if (!store.Commit()) throw Failure("the store cannot be written");
}

Answer Get(Session& session, Arguments& arguments) {
    // A copy looks ahead for a quote. Without one the whole rest of the line is the key, so a key
    // with spaces needs no quotes here, unlike in the commands that take a value after it.
    const std::string key = Arguments(arguments).Rest().starts_with('"') ? arguments.Word() : arguments.Rest();
    if (key.empty()) throw UsageError("the key is missing");
    return {{"value", Stored(session, key)}};
}

Answer Set(Session& session, Arguments& arguments) {
    const std::string key = arguments.Word();
    Seed(session, key, ReadValue(arguments.Rest()));
    return {};
}

Answer Default(Session& session, Arguments& arguments) {
    const std::string key = arguments.Word();
    const Answer value = ReadValue(arguments.Rest());
    // Checked here as well as in Seed, which is not reached when the key exists. The command is
    // thus refused in a running game whatever the store holds.
    if (session.IsRunning()) throw Failure("the store is seeded before the game runs, or after restart");
    if (!session.Store().HasKey(key)) Seed(session, key, value);
    return {};
}

Answer Merge(Session& session, Arguments& arguments) {
    const std::string key = arguments.Word();
    const Answer members = ReadValue(arguments.Rest());
    if (!members.is_object()) throw UsageError("the members are no JSON object");
    Answer record = StoredRecord(session, key);
    // A JSON merge patch: null removes a member, and nested objects are merged. {"a":1,"b":2}
    // merged with {"b":null,"c":3} becomes {"a":1,"c":3}. A record that is missing or no object is
    // replaced by a new object.
    record.merge_patch(members);
    Seed(session, key, record);
    return {};
}

Answer WriteFile(Session& session, Arguments& arguments) {
    const std::filesystem::path name = arguments.Word();
    if (name != name.filename()) throw UsageError("the file must lie in the data folder itself");
    // Replaces what the file held. std::endl flushes, so that a failed write already shows in the
    // stream when it is tested.
    if (!(std::ofstream(session.DataFolder() / name) << arguments.Rest() << std::endl)) {
        throw Failure("{} cannot be written", name.string());
    }
    return {};
}

Answer ExpectStored(Session& session, Arguments& arguments) {
    const std::string key = arguments.Word();
    // For a key that is not stored the actual value is null, so expecting null checks that it is
    // absent.
    ExpectValue(key, Stored(session, key), arguments);
    return {};
}

Answer ExpectMember(Session& session, Arguments& arguments) {
    const std::string key = arguments.Word();
    // The slash makes the word a JSON pointer: cars/0/level reaches the level of the first element
    // of cars. A path that leads nowhere counts as null.
    const Answer::json_pointer member("/" + arguments.Word());
    const Answer record = StoredRecord(session, key);
    ExpectValue(key + member.to_string(), record.contains(member) ? record[member] : Answer(), arguments);
    return {};
}

std::vector<Answer> LoggedLines(Session& session) {
    std::vector<Answer> lines;
    std::ifstream log(session.DataFolder() + "/analytics.jsonl");
    // A line that is not JSON is kept as text, so that positions here agree with the line count
    // taken by Mark. Without a log file there are no lines, and so no events.
    for (std::string line; std::getline(log, line);) lines.push_back(ReadValue(line));
    return lines;
}

/// How many logged events, from the given line on, have the name, and the parameters if any, that the rest of the line
/// gives.
int CountEvents(Session& session, Arguments& arguments, size_t from = 0) {
    // Matches ignores members not named here, so an event logged with further parameters still
    // counts.
    Answer wanted{{"event", arguments.Word()}};
    if (!arguments.IsEmpty()) wanted["params"] = ReadValue(arguments.Rest());
    const std::vector<Answer> lines = LoggedLines(session);
    // The start is capped at the number of lines, so a log now shorter than at the mark counts no
    // events instead of reading past its end.
    return static_cast<int>(std::count_if(lines.begin() + static_cast<ptrdiff_t>(std::min(from, lines.size())),
                                          lines.end(), [&](const Answer& line) { return Matches(line, wanted); }));
}

Answer ExpectEvent(Session& session, Arguments& arguments) {
    if (CountEvents(session, arguments) == 0) throw Failure("no such event was logged");
    return {};
}

Answer ExpectEvents(Session& session, Arguments& arguments) {
    // The count stands first on the line and must be taken before CountEvents, which uses up the
    // name and the parameters.
    const double wanted = arguments.Amount();
    const int count = CountEvents(session, arguments);
    if (count != wanted) throw Failure("{} such events were logged, expected {}", count, wanted);
    return {};
}

Answer ExpectEventsSinceMark(Session& session, Arguments& arguments) {
    if (!session.mark) throw Failure("nothing has been marked");
    const double wanted = arguments.Amount();
    const int count = CountEvents(session, arguments, session.mark->loggedLines);
    if (count != wanted) throw Failure("{} such events were logged since the mark, expected {}", count, wanted);
    return {};
}

/// A stored value as a script sees it: a record read from its text.
Answer Read(const PreferenceStore::Value& stored) {
    const Answer value = std::visit([](const auto& held) { return Answer(held); }, stored);
    return value.is_string() ? ReadValue(value) : value;
}

/// The value at KEY/MEMBER/PATH, or null.
Answer At(const PreferenceStore::Values& values, const std::string& path) {
    // The first slash ends the key, and the rest, slash included, is the pointer: car/engine/level
    // looks up car, then /engine/level. Without a slash the whole record is the answer.
    const size_t slash = std::min(path.find('/'), path.size());
    const auto found = values.find(std::string_view(path).substr(0, slash));
    if (found == values.end()) return {};
    Answer record = Read(found->second);
    if (slash == path.size()) return record;
    const Answer::json_pointer member(path.substr(slash));
    return record.contains(member) ? record[member] : Answer();
}

/// Every member of every record by its path, down to values and arrays.
void Flatten(const std::string& path, const Answer& value, std::map<std::string, Answer>& flat) {
    // An empty object is kept as a value, or its path would vanish from the comparison. Arrays are
    // kept whole, so one changed element shows as a change of the array.
    if (!value.is_object() || value.empty()) {
        flat[path] = value;
        return;
    }
    // The record car holding {"a":{"b":1},"c":[2]} becomes car/a/b = 1 and car/c = [2].
    for (const auto& [member, inner] : value.items()) Flatten(fmt::format("{}/{}", path, member), inner, flat);
}

std::map<std::string, Answer> Flatten(const PreferenceStore::Values& values) {
    std::map<std::string, Answer> flat;
    for (const auto& [key, stored] : values) Flatten(key, Read(stored), flat);
    return flat;
}

std::optional<double> AsNumber(const Answer& value) {
    const Answer read = value.is_string() ? ReadValue(value) : value;
    // What is absent counts as zero, so "+5" holds for a key first stored as 5 since the mark.
    if (read.is_null()) return 0.0;
    return read.is_number() ? std::optional(read.get<double>()) : std::nullopt;
}

/// Whether one wanted change holds: "+N" or "-N" is added to what was there, "*" is any value, such as a time, and
/// anything else is the value now.
bool Holds(const Answer& before, const Answer& after, const Answer& change) {
    // Only a string can be a change by an amount: "-5" means five less than before, while a bare
    // -5 means that the value is now -5.
    const std::string written = change.is_string() ? change.get<std::string>() : "";
    if (written == "*") return true;
    if (!written.starts_with('+') && !written.starts_with('-')) return Matches(after, change);
    const std::optional<double> delta = ParseNumber<double>(std::string_view(written).substr(1));
    // Text that begins with a sign but holds no number is an error in the script, not a value to
    // compare.
    if (!delta) throw UsageError(written + " is no change of a number");
    const std::optional<double> was = AsNumber(before), is = AsNumber(after);
    const double wanted = written[0] == '-' ? -*delta : *delta;
    // The tolerance grows with the value and absorbs rounding: at 50000 it is 0.05, and below 1 it
    // stays at 0.000001. A value that cannot be read as a number fails the change.
    return was && is && std::abs(*is - *was - wanted) <= 1e-6 * std::max(1.0, std::abs(*is));
}

Answer Mark(Session& session, Arguments& /*arguments*/) {
    // Each mark replaces the one before, for the store and the log together.
    session.mark = Session::Mark{session.Store().All(), static_cast<int>(LoggedLines(session).size())};
    return {};
}

/// The store has changed since the mark by what is given and by nothing else. A path given covers all beneath it.
Answer ExpectChanges(Session& session, Arguments& arguments) {
    if (!session.mark) throw Failure("nothing has been marked");
    const Answer wanted = arguments.IsEmpty() ? Answer::object() : ReadValue(arguments.Rest());
    if (!wanted.is_object()) throw UsageError("the changes are no JSON object");
    const PreferenceStore::Values& then = session.mark->store;
    const PreferenceStore::Values& now = session.Store().All();

    std::vector<std::string> faults;
    for (const auto& [path, change] : wanted.items()) {
        // Both come through At, so a path missing on either side is null, and the named changes
        // are checked even where nothing changed.
        const Answer before = At(then, path), after = At(now, path);
        if (!Holds(before, after, change)) {
            faults.push_back(
                fmt::format("{} went from {} to {}, expected {}", path, before.dump(), after.dump(), change.dump()));
        }
    }
    // The added slash keeps a path from covering its neighbours: car covers car/level but not
    // cars.
    const auto covered = [&](const std::string& path) {
        return std::ranges::any_of(
            wanted.items(), [&](const auto& item) { return path == item.key() || path.starts_with(item.key() + "/"); });
    };
    std::map<std::string, Answer> before = Flatten(then), after = Flatten(now);
    // Adds paths that exist only now, with null as their former value, so that the one loop below
    // meets new, changed and removed values alike.
    for (const auto& [path, value] : after) before.try_emplace(path);
    for (const auto& [path, value] : before) {
        const Answer& later = after.contains(path) ? after.at(path) : Answer();
        if (!covered(path) && value != later) {
            faults.push_back(fmt::format("{} went from {} to {}", path, value.dump(), later.dump()));
        }
    }
    // Faults are gathered and reported together, so one run shows every unexpected change.
    if (!faults.empty()) throw Failure("{}", fmt::join(faults, "; "));
    return {};
}

} // namespace

// None of these has the game launched for it, which the seeding commands depend on: Seed and
// Default refuse to work once it runs.
std::vector<Command> DataCommands() {
    constexpr auto kNothing = Command::Needs::Nothing;
    return {
        {"get", "KEY", Get, kNothing},
        {"set", "KEY VALUE", Set, kNothing},
        {"default", "KEY VALUE", Default, kNothing},
        {"merge", "KEY {MEMBERS}", Merge, kNothing},
        {"file", "NAME TEXT", WriteFile, kNothing},
        {"expect stored", "KEY [RELATION] VALUE", ExpectStored, kNothing},
        {"expect member", "KEY MEMBER/PATH [RELATION] VALUE", ExpectMember, kNothing},
        {"expect event", "NAME [{PARAMETERS}]", ExpectEvent, kNothing},
        {"expect events", "COUNT NAME [{PARAMETERS}]", ExpectEvents, kNothing},
        {"mark", "", Mark, kNothing},
        {"expect changes", "[{KEY/MEMBER: CHANGE, ...}]", ExpectChanges, kNothing},
        {"expect events-since-mark", "COUNT NAME [{PARAMETERS}]", ExpectEventsSinceMark, kNothing},
    };
}

} // namespace ribbon::playtest
