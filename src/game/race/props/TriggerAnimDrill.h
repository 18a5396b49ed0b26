#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ribbon {

class PlayAnimShowDrill;

/// Brings its drill out when the player's car reaches the trigger, once a race. A rival does nothing to it.
class TriggerAnimDrill : public Component, public ContactListener {
public:
    TriggerAnimDrill(Node& node, PlayAnimShowDrill& animDrill) : Component(node), animDrill(animDrill) {}

    bool isTrigger = false; ///< it has been set off

private:
    void OnTriggerEnter(Collider& other) override;

    PlayAnimShowDrill& animDrill;
};

} // namespace ribbon
