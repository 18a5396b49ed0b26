#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

class Collider;
class NodeAnimator;

/// The lucky machine's coin, which hovers over the road until the player takes it.
class ItemCoinMachine : public Component {
public:
    /// `coin` is the node that leaps away when it is taken.
    ItemCoinMachine(Node& node, Collider& collider, Node& coin);

    void GetCoin();

private:
    void OnDone();

    Collider& collider;
    NodeAnimator& anim;
};

} // namespace ribbon
