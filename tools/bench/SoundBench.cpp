// Building the sounds: the interface's effects and the three pieces of music, which the game makes once as it starts,
// and the race's own, which it makes when it first prepares a race.

#include "art/sound/SoundLibrary.h"
#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/data/Resources.h"

namespace ribbon::bench {
namespace {

enum class Kind { effect, music, race };

Kind KindOf(const std::string& path) {
    if (path.starts_with("Music/")) return Kind::music;
    if (path.starts_with("Car/") || path.starts_with("Race/")) return Kind::race;
    return Kind::effect;
}

/// The descriptions, read once, of one kind.
std::vector<std::pair<std::string, Json>> Descriptions(Kind kind) {
    std::vector<std::pair<std::string, Json>> descriptions;
    for (const std::string& path : art::SoundPaths()) {
        if (KindOf(path) == kind) descriptions.emplace_back(path, Content().Read("Audio/" + path));
    }
    return descriptions;
}

/// Every turn builds them all anew, past the cache.
void BuildAll(benchmark::State& state, Kind kind) {
    const Engine engine({});
    const auto descriptions = Descriptions(kind);
    for ([[maybe_unused]] auto turn : state) {
        for (const auto& [path, description] : descriptions)
            benchmark::DoNotOptimize(art::BuildSound(description, path));
    }
}

} // namespace

RIBBON_BENCH(BuildSoundEffects, 60, 20) {
    BuildAll(state, Kind::effect);
}

RIBBON_BENCH(BuildMusic, 300, 5) {
    BuildAll(state, Kind::music);
}

RIBBON_BENCH(BuildRaceSounds, 40, 20) {
    BuildAll(state, Kind::race);
}

} // namespace ribbon::bench
