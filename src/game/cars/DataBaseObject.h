#pragma once

#include <map>

#include "game/cars/CarBody.h"
#include "game/cars/NodePool.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// The bodies, wheels and neon that cars are put together from. Whoever shows a car takes parts under a parent of its
/// own, places them, and gives them back by switching them off.
class DataBaseObject : public SingletonAbstract<DataBaseObject> {
public:
    using SingletonAbstract::SingletonAbstract;

    CarBody& PoolCarBody(int id, int level, Node& trs);
    Node& PoolCarWheel(int id, Node& trs);
    Node& PoolNeon(int id, Node& trs);

private:
    std::map<std::pair<int, int>, NodePool> poolCarBody; ///< by car and level
    std::map<int, NodePool> poolCarWheel;
    std::map<int, NodePool> poolCarNeon;
};

/// A new body of a car of the catalogue.
CarBody& AddCarBody(Node& parent, int id, int level);

} // namespace ribbon
