#include "proving/RaceBot.h"

#include "engine/time/FrameClock.h"
#include "game/race/car/CarController.h"

namespace ribbon::proving {

void RaceBot::Update() {
    car.isAccelerating = true;
    const double now = Clock().Now();
    if (now < nextChange || !car.levelPieceData) return;
    nextChange = now + random.Range(1.f, 3.f);
    const float reach = car.levelPieceData->roadWith * laneShare;
    car.ChangeTargetOffest(random.Range(-reach, reach));
    if (!car.isRespawing && !car.isDie && random.Chance(nitroChance)) car.CallNitro();
}

} // namespace ribbon::proving
