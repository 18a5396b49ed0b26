#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

class FireAttack;

/// Tells a flame when its effect has stopped. It sits on the effect's node.
class CallBackParticle : public Component {
public:
    CallBackParticle(Node& node, FireAttack& fireAttack);

private:
    FireAttack& fireAttack;
};

} // namespace ribbon
