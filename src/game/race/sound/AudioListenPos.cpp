/*
 * Hangs the audio listener on this node and moves the node between a car, which it then follows,
 * and the scene's root.
 */
#include "game/race/sound/AudioListenPos.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Scene.h"

namespace ribbon {

AudioListenPos::AudioListenPos(Node& node) : Component(node) {
    node.Add<AudioListener>();
}

void AudioListenPos::Init(Node& trs) {
    GetNode().SetParent(trs);
    GetNode().SetLocalPosition(Vec3(0));
    GetNode().SetLocalRotation(kNoRotation);
}

void AudioListenPos::CallDie() {
    Node& node = GetNode();
    // The world pose is read before the change of parent, which would otherwise alter it.
    const Vec3 position = node.Position();
    const Quat rotation = node.Rotation();
    node.SetParent(node.GetScene().Root());
    node.SetPose(position, rotation);
}

} // namespace ribbon
