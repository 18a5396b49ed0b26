#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/data/Json.h"

namespace ribbon::art {

/// Builds a piece of music from its score: a tempo, drums and instruments made of voices, patterns of steps for each,
/// chord changes, and sections played in an order. The whole is one stereo clip that loops: what rings on past its
/// end is heard at its start. docs/content.md describes the score.
AudioClip BuildMusic(const Json& score, std::string name);

/// The same, a share at a time: a piece takes far longer to build than a frame lasts, so a caller that must keep its
/// frames short does one share a frame. A share plays one instrument, passes one echo or finishes the clip.
class MusicBuild {
public:
    /// Reads and checks the score; nothing is played yet.
    MusicBuild(Json score, std::string name);
    ~MusicBuild();

    /// Does the next share. True once the clip is finished.
    bool Step();
    /// The finished clip, once.
    AudioClip TakeClip();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace ribbon::art
