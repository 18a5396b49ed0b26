#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

struct CarMovementParameters;

/// The handlings that the race manager readies the rivals' cars with, from content/Race/AIDifficultManager: one drawn
/// at random for each rival, the first for the boss. A rival's driver then gives its car the handling of its tuning.
class AIDifficultManager : public Component {
public:
    explicit AIDifficultManager(Node& node);

    /// One of them, uniformly; the first for the boss.
    const CarMovementParameters& Draw(bool isBoss) const;

    std::vector<const CarMovementParameters*> carMovementParameters; ///< never empty
};

} // namespace ribbon
