#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// A trigger across the road that sets a prop off when the first car reaches it, once a race: how a track file
/// starts a prop that nothing else starts, such as a block of ice that shatters as the cars come by.
class PropCue : public Component, public ContactListener {
public:
    PropCue(Node& node, Action cue) : Component(node), cue(std::move(cue)) {}

private:
    void OnTriggerEnter(Collider& other) override;

    Action cue;
    bool given = false;
};

} // namespace ribbon
