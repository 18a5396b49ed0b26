/*
 * Starts looping menu music as soon as its node starts, through the mixer's music group, and plays
 * a click on request.
 */
#include "game/core/AudioName.h"

#include "art/sound/SoundLibrary.h"
#include "engine/scene/Node.h"

namespace ribbon {

AudioName::AudioName(Node& node)
    : SingletonAbstract(node),
      bg(node.AddChild("bg").Add<AudioSource>(art::Sound("Music/Menu"))),
      click(node.AddChild("click").Add<AudioSource>(art::Sound("UI/Click"))) {
    bg.loop = true;
    bg.mixerGroup = "VolBg";
}

} // namespace ribbon
