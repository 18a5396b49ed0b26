// Damaged saves and strange remote values: whatever an old version, a full disk or a server wrote, the game must come
// up on a home screen that takes taps.

#include <filesystem>
#include <fstream>

#include "playtest/Command.h"
#include "playtest/Inspection.h"
#include "playtest/Session.h"
// After the tool's own headers, which need Qt's keywords, and before the game's, which they would break.
#include "playtest/NoQtKeywords.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace ribbon::playtest {
namespace {

constexpr int kTapsAbout = 15;
constexpr const char* kRemoteFile = "remote-config.json";

/// What an old version, a cut-off write or a hand-edited file might leave in place of a value.
Answer Mutant(const Answer& value, Random& dice) {
    static const Answer kStrangers =
        Answer::array({-1, -2147483648LL, 2147483647LL, 9007199254740993LL, 1e300, -0.5, "", "garbage", "-7", true,
                       nullptr, Answer::array(), Answer::object(), std::string(5000, '9')});
    if (value.is_object() || value.is_array()) {
        if (value.empty() || dice.Chance(0.15f)) return dice.Pick(kStrangers);
        Answer changed = value;
        // One member somewhere inside: the reader of each record must cope with each of its fields going wrong.
        if (value.is_object()) {
            auto member = std::next(changed.begin(), dice.Range(0, static_cast<int>(changed.size())));
            if (dice.Chance(0.1f)) {
                changed.erase(member);
            } else {
                *member = Mutant(*member, dice);
            }
        } else {
            Answer& element = changed.at(dice.Range(0, static_cast<int>(changed.size())));
            element = Mutant(element, dice);
        }
        return changed;
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        const Answer inside = Answer::parse(text, nullptr, false);
        if (!inside.is_discarded() && (inside.is_object() || inside.is_array())) {
            // A record kept as JSON text: damage it inside, or cut it off as a write that never ended would.
            if (dice.Chance(0.2f)) return text.substr(0, text.size() / 2);
            return Mutant(inside, dice).dump();
        }
    }
    return dice.Pick(kStrangers);
}

/// Puts the store back to `save`, keys that were added since included.
void Restore(PreferenceStore& store, const PreferenceStore::Values& save) {
    std::vector<std::string> added;
    for (const auto& entry : store.All()) {
        if (!save.contains(entry.first)) added.push_back(entry.first);
    }
    for (const std::string& key : added) store.DeleteKey(key);
    for (const auto& [key, value] : save) store.Set(key, value);
}

void Store(PreferenceStore& store, const std::string& key, const Answer& value) {
    if (value.is_null()) {
        store.DeleteKey(key);
    } else if (value.is_number_integer()) {
        store.Set(key, value.get<int64_t>());
    } else if (value.is_number()) {
        store.Set(key, value.get<double>());
    } else {
        store.SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

Answer Stored(const PreferenceStore::Value& value) {
    return std::visit([](const auto& held) { return Answer(held); }, value);
}

Answer ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    const Answer read = stream ? Answer::parse(stream, nullptr, false) : Answer();
    return read.is_object() ? read : Answer::object();
}

void WriteJsonFile(const std::filesystem::path& file, const Answer& json) {
    if (!(std::ofstream(file) << json.dump() << std::endl)) throw Failure("{} cannot be written", file.string());
}

/// The loading screen has gone and something takes a tap: home, the first launch's name screen, or a popup that came
/// up with home, such as the day's reward, which a player closes.
bool IsHomeReady() {
    if (Ui().Find("SPLManager")) return false;
    return std::ranges::any_of(ShownWidgets(), [](Widget* widget) { return IsTappable(*widget); });
}

std::string ShownScreens() {
    std::vector<std::string> names;
    for (const Screen* screen : Ui().Screens()) {
        if (screen->IsActive()) names.push_back(screen->Name());
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

/// Launches the game `COUNT` times on the store as it stands, each time with one stored key or one remote value
/// changed by a seeded mutation, taking the keys and values in turn from the `FIRST`-th on. Each launch must reach a
/// home screen, be tapped about and reach home again.
Answer Mutants(Session& session, Arguments& arguments) {
    const int count = static_cast<int>(arguments.Amount());
    const int first = static_cast<int>(arguments.Amount(0));
    session.Quit();
    const PreferenceStore::Values save = session.Store().All();
    const std::filesystem::path remoteFile = std::filesystem::path(session.DataFolder()) / kRemoteFile;
    const bool served = std::filesystem::exists(remoteFile);
    const Answer remote = ReadJsonFile(remoteFile);
    // Every remote value the game reads, with its authored default where the served file leaves it out.
    Answer remoteBase =
        ReadJsonFile(std::filesystem::path(session.ContentFolder()) / "Data/Services/RemoteDefaults.json");
    remoteBase.merge_patch(remote);

    std::vector<std::string> targets;
    for (const auto& entry : save) targets.push_back(entry.first);
    for (const auto& entry : remoteBase.items()) targets.push_back("remote:" + entry.key());
    if (targets.empty()) throw Failure("the store is empty: seed or play a save first");

    Random& dice = session.Dice();
    std::vector<std::string> launched;
    for (int launch = first; launch < first + count; ++launch) {
        const std::string& target = targets[launch % targets.size()];
        PreferenceStore& store = session.Store();
        Restore(store, save);
        std::string mutant;
        if (target.starts_with("remote:")) {
            const std::string key = target.substr(7);
            const Answer changed = Mutant(remoteBase[key], dice);
            Answer mutated = remote;
            mutated[key] = changed.is_object() || changed.is_array() ? Answer(changed.dump()) : changed;
            WriteJsonFile(remoteFile, mutated);
            mutant = mutated[key].dump();
        } else {
            if (served) {
                WriteJsonFile(remoteFile, remote);
            } else {
                std::filesystem::remove(remoteFile);
            }
            const Answer changed = Mutant(Stored(save.find(target)->second), dice);
            Store(store, target, changed);
            mutant = changed.dump();
        }
        if (!store.Commit()) throw Failure("the store cannot be written");
        const std::string what = fmt::format("{} = {}", target, mutant.substr(0, 200));
        Log::Info("Launch {} with {}", launch, what);

        if (!session.RunUntil(IsHomeReady, kPatience))
            throw Failure("home never came with {}; shown are {}", what, ShownScreens());
        try {
            PlayAbout(session, kTapsAbout);
        } catch (const Failure& failure) {
            throw Failure("{} with {}", failure.what(), what);
        }
        launched.push_back(target);
        session.Quit();
    }
    // The store and the served values as they were, for whatever the script does next.
    PreferenceStore& store = session.Store();
    Restore(store, save);
    if (!store.Commit()) throw Failure("the store cannot be written");
    if (served) {
        WriteJsonFile(remoteFile, remote);
    } else {
        std::filesystem::remove(remoteFile);
    }
    return {{"targets", targets.size()}, {"launched", launched}};
}

} // namespace

std::vector<Command> MutantCommands() {
    return {{"mutants", "COUNT [FIRST]", Mutants, Command::Needs::Nothing}};
}

} // namespace ribbon::playtest
