#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/Json.h"

// Every sound of the game is synthesised from its description in content/Audio: an effect is a list of voices, and
// music is a score. docs/content.md describes both.
namespace ribbon::art {

class MusicBuild;

/// The clip described at content "Audio/<path>.json", built on first use and shared after.
std::shared_ptr<const AudioClip> Sound(const std::string& path);

/// Makes the clip of `Sound(path)` ahead of its first use, a share at a time, so that a frame never holds a whole
/// piece of music: an effect is one share, a piece one for each instrument and echo and a few to pack it. The last
/// share keeps the clip as `Sound` would, unless something asked for it meanwhile, which then built it whole.
class SoundBuild {
public:
    explicit SoundBuild(std::string path);
    ~SoundBuild();

    /// Does the next share. True once the clip is kept.
    bool Step();

private:
    bool Kept();

    std::string path;
    std::unique_ptr<MusicBuild> music;   ///< of a piece not yet finished
    AudioClip clip;                      ///< finished, and being packed
    std::optional<SamplePacker> packing; ///< of `clip`
};

/// Builds a clip from a description, without keeping it: music when it has a tempo, otherwise an effect.
AudioClip BuildSound(const Json& description, std::string name);

/// The paths under content/Audio of every sound, as `Sound` takes them ("UI/Click"), in alphabetical order.
std::vector<std::string> SoundPaths();

} // namespace ribbon::art
