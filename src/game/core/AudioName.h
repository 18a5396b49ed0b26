#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// The sounds of the first-launch screen, which comes before the game's sound hub: its music and its click.
class AudioName : public SingletonAbstract<AudioName> {
public:
    explicit AudioName(Node& node);

    /// Plays whatever the mute switches say: the player has had no chance to set them yet.
    void Click() { click.Play(); }

private:
    void Start() override { bg.Play(); }

    AudioSource& bg;
    AudioSource& click;
};

} // namespace ribbon
