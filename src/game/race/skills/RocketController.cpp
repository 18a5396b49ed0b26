/*
 * Keeps a pool of rockets in which a hidden node means a free rocket.
 */
#include "game/race/skills/RocketController.h"

#include "game/race/skills/Rocket.h"

namespace ribbon {

// The rocket comes back still hidden, so two calls with no launch between them give the same one.
Rocket& RocketController::GetRocket() {
    std::erase_if(_listRocket, [](const Ref<Rocket>& rocket) { return !rocket; });
    for (const Ref<Rocket>& rocket : _listRocket) {
        if (!rocket->GetNode().IsActiveInHierarchy()) return *rocket;
    }
    return *_listRocket.emplace_back(AddRocket(GetNode()));
}

void RocketController::PutAway() {
    for (const Ref<Rocket>& rocket : _listRocket) {
        if (rocket) rocket->Stop();
    }
}

} // namespace ribbon
