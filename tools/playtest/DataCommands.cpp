// The data folder: seeding it, and expectations about what the game has written there.

#include <filesystem>
#include <fstream>

#include "playtest/Command.h"
#include "playtest/Session.h"

namespace ribbon::playtest {
namespace {

Answer Stored(Session& session, const std::string& key) {
    const PreferenceStore::Values& values = session.Store().All();
    const auto found = values.find(key);
    return found == values.end() ? Answer()
                                 : std::visit([](const auto& value) { return Answer(value); }, found->second);
}

Answer StoredRecord(Session& session, const std::string& key) {
    const Answer stored = Stored(session, key);
    return stored.is_string() ? ReadValue(stored) : stored;
}

void Seed(Session& session, const std::string& key, const Answer& value) {
    if (session.IsRunning()) throw Failure("the store is seeded before the game runs, or after restart");
    PreferenceStore& store = session.Store();
    if (value.is_null()) {
        store.DeleteKey(key);
    } else if (value.is_number()) {
        store.Set(key, value.is_number_float() ? PreferenceStore::Value(value.get<double>()) : value.get<int64_t>());
    } else {
        store.SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    if (!store.Commit()) throw Failure("the store cannot be written");
}

Answer Get(Session& session, Arguments& arguments) {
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
    if (session.IsRunning()) throw Failure("the store is seeded before the game runs, or after restart");
    if (!session.Store().HasKey(key)) Seed(session, key, value);
    return {};
}

Answer Merge(Session& session, Arguments& arguments) {
    const std::string key = arguments.Word();
    const Answer members = ReadValue(arguments.Rest());
    if (!members.is_object()) throw UsageError("the members are no JSON object");
    Answer record = StoredRecord(session, key);
    record.merge_patch(members);
    Seed(session, key, record);
    return {};
}

Answer WriteFile(Session& session, Arguments& arguments) {
    const std::filesystem::path name = arguments.Word();
    if (name != name.filename()) throw UsageError("the file must lie in the data folder itself");
    if (!(std::ofstream(session.DataFolder() / name) << arguments.Rest() << std::endl)) {
        throw Failure("{} cannot be written", name.string());
    }
    return {};
}

Answer ExpectStored(Session& session, Arguments& arguments) {
    const std::string key = arguments.Word();
    ExpectValue(key, Stored(session, key), arguments);
    return {};
}

Answer ExpectMember(Session& session, Arguments& arguments) {
    const std::string key = arguments.Word();
    const Answer::json_pointer member("/" + arguments.Word());
    const Answer record = StoredRecord(session, key);
    ExpectValue(key + member.to_string(), record.contains(member) ? record[member] : Answer(), arguments);
    return {};
}

/// How many logged events have the name, and the parameters if any, that the rest of the line gives.
int CountEvents(Session& session, Arguments& arguments) {
    Answer wanted{{"event", arguments.Word()}};
    if (!arguments.IsEmpty()) wanted["params"] = ReadValue(arguments.Rest());
    std::ifstream log(session.DataFolder() + "/analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(log, line);) count += Matches(ReadValue(line), wanted) ? 1 : 0;
    return count;
}

Answer ExpectEvent(Session& session, Arguments& arguments) {
    if (CountEvents(session, arguments) == 0) throw Failure("no such event was logged");
    return {};
}

Answer ExpectEvents(Session& session, Arguments& arguments) {
    const double wanted = arguments.Amount();
    const int count = CountEvents(session, arguments);
    if (count != wanted) throw Failure("{} such events were logged, expected {}", count, wanted);
    return {};
}

} // namespace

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
    };
}

} // namespace ribbon::playtest
