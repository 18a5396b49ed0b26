/*
 * Drops a burst of bags through a chain of timers: CreateBag sets the count and the spacing, and
 * each DropNext makes one bag and queues the next until the count runs out.
 */
#include "game/race/hazards/ObstacleGarbag.h"

#include "engine/math/Random.h"

namespace ribbon {

void ObstacleGarbag::Awake() {
    timeSpawn = kBurstSeconds / float(std::max(1, numOfBag));
}

void ObstacleGarbag::CreateBag() {
    // Counts below 1 are taken as 1 to keep the divisor above zero; 4 bags give 2 / 4 = 0.5
    // seconds.
    timeSpawn = kBurstSeconds / float(std::max(1, numOfBag));
    num = numOfBag;
    DropNext();
}

void ObstacleGarbag::DropNext() {
    After(timeSpawn, [this] {
        if (listTrs.empty()) return;
        Node& from = *listTrs[Rng().Range(0, int(listTrs.size()))];
        ObsTrashBag& bag = objBag(from);
        bag.After(bag.time, [&bag] { bag.DestroyBag(); });
        if (onBag) onBag(bag);
        if (--num > 0) DropNext();
    });
}

} // namespace ribbon
