#pragma once

#include "engine/graphics/Environment.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// Makes its node the root of a world of its own: the race, the garage, a preview. A camera sees only what stands on
/// its own stage.
class Stage : public Component {
public:
    explicit Stage(Node& node, Environment environment = {}) : Component(node), environment(std::move(environment)) {}

    Environment environment;
};

} // namespace ribbon
