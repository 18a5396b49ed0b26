/*
 * Hands out car parts from pools, one pool for each car and level, each wheel and each neon. The
 * art is looked up in the catalogues only when a pool has no free node and has to make one. A
 * reused part is only moved and switched on, so the taker must place and dress it again.
 */
#include "game/cars/DataBaseObject.h"

#include "game/data/CarDataBaseManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataWheelManager.h"

namespace ribbon {

CarBody& DataBaseObject::PoolCarBody(int id, int level, Node& trs) {
    const auto make = [&]() -> Node& { return AddCarBody(trs, id, level).GetNode(); };
    return *poolCarBody[{id, level}].Take(trs, make).Find<CarBody>();
}

Node& DataBaseObject::PoolCarWheel(int id, Node& trs) {
    return poolCarWheel[id].Take(
        trs, [&]() -> Node& { return AddCarWheel(trs, DataWheelManager::Instance().GetCarWhel(id)); });
}

Node& DataBaseObject::PoolNeon(int id, Node& trs) {
    return poolCarNeon[id].Take(trs,
                                [&]() -> Node& { return AddCarNeon(trs, DataNeonManager::Instance().GetCarNeon(id)); });
}

CarBody& AddCarBody(Node& parent, int id, int level) {
    const CarBodyTemplate body = CarDataBaseManager::Instance().GetCarBody(id, level);
    return AddCarBody(parent, body.path, body.level);
}

} // namespace ribbon
