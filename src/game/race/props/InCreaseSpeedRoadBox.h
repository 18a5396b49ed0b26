#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

class Collider;
class ParticleEffect;

/// A speed pad. The car that touches it boosts itself; the pad only goes dark for a moment.
class InCreaseSpeedRoadBox : public Component {
public:
    /// `fx` is the glow of a pad that is ready, `par` the burst when it is taken.
    InCreaseSpeedRoadBox(Node& node, Collider& capsuleCollider, Node& fx, ParticleEffect& par)
        : Component(node), capsuleCollider(capsuleCollider), fx(fx), par(par) {}

    /// Whether the pad is on the road in this lap.
    void Init(bool active);
    void OnCar();

private:
    void Reactive();

    Collider& capsuleCollider;
    Node& fx;
    ParticleEffect& par;
};

} // namespace ribbon
