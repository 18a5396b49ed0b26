#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// Where a wrecked car comes back: at its last checkpoint, or at the last place where it was on the road.
RIBBON_ENUM(SpawnObjectType, fixed_position, every_where);

/// Marks a checkpoint.
class SpawnObject : public Component {
public:
    SpawnObject(Node& node, SpawnObjectType type) : Component(node), spawnObjectType(type) {}

    const SpawnObjectType spawnObjectType;
};

} // namespace ribbon
