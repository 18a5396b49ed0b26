// Building the sounds, which the game does once as it starts: every effect, and the three pieces of music.

#include "art/sound/SoundLibrary.h"
#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/data/Resources.h"

namespace ribbon::bench {
namespace {

/// The descriptions, read once, of the music or of all else.
std::vector<std::pair<std::string, Json>> Descriptions(bool music) {
    std::vector<std::pair<std::string, Json>> descriptions;
    for (const std::string& path : art::SoundPaths()) {
        if (path.starts_with("Music/") == music) descriptions.emplace_back(path, Content().Read("Audio/" + path));
    }
    return descriptions;
}

/// Every turn builds them all anew, past the cache.
void BuildAll(benchmark::State& state, bool music) {
    const Engine engine({});
    const auto descriptions = Descriptions(music);
    for ([[maybe_unused]] auto turn : state) {
        for (const auto& [path, description] : descriptions)
            benchmark::DoNotOptimize(art::BuildSound(description, path));
    }
}

} // namespace

RIBBON_BENCH(BuildSoundEffects, 60, 20) {
    BuildAll(state, false);
}

RIBBON_BENCH(BuildMusic, 300, 5) {
    BuildAll(state, true);
}

} // namespace ribbon::bench
