/*
 * Loads the listed handlings once, at construction, and keeps pointers to them, so the loaded
 * resources must outlive this component.
 */
#include "game/race/rivals/AIDifficultManager.h"

#include "engine/data/Resources.h"
#include "engine/math/Random.h"
#include "game/race/car/CarMovementParameters.h"

namespace ribbon {
namespace {

/// The resource paths of the handlings.
struct HandlingList {
    std::vector<std::string> carMovementParameters;

    void Describe(Fields& fields) {
        fields.Required("carMovementParameters", carMovementParameters);
        // `Draw` relies on this: it dereferences the front or a random pick without looking
        // whether there is one.
        fields.Check(!carMovementParameters.empty(), "must list a handling");
    }
};

} // namespace

AIDifficultManager::AIDifficultManager(Node& node) : Component(node) {
    for (const std::string& path : Content().Read("Race/AIDifficultManager").As<HandlingList>().carMovementParameters) {
        carMovementParameters.push_back(&Content().Load<CarMovementParameters>(path));
    }
}

// The order of the list matters: its first entry is the boss's, yet it stays in the draw for the
// others.
const CarMovementParameters& AIDifficultManager::Draw(bool isBoss) const {
    return isBoss ? *carMovementParameters.front() : *Rng().Pick(carMovementParameters);
}

} // namespace ribbon
