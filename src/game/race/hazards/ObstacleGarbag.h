#pragma once

#include <functional>

#include "game/race/hazards/ObsTrashBag.h"

namespace ribbon {

/// A refuse lorry's spill: a burst of bags dropped, one after another, at random points of its list, all within two
/// seconds.
class ObstacleGarbag : public Component {
public:
    /// Makes a new bag under the given parent, at its origin.
    using BagMaker = std::function<ObsTrashBag&(Node& parent)>;

    ObstacleGarbag(Node& node, BagMaker objBag) : Component(node), objBag(std::move(objBag)) {}

    static constexpr float kBurstSeconds = 2;

    int numOfBag = 4;
    std::vector<Node*> listTrs;              ///< where bags may fall from
    std::function<void(ObsTrashBag&)> onBag; ///< for its sound

    /// Drops a burst.
    void CreateBag();
    int BagsToDrop() const { return num; }
    float TimeSpawn() const { return timeSpawn; }

private:
    void Awake() override;
    void DropNext();

    BagMaker objBag;
    float timeSpawn = 0; ///< seconds of game time between two bags
    int num = 0;
};

} // namespace ribbon
