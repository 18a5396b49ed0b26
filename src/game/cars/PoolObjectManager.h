#pragma once

#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// The flashes of cars hitting each other, reused from one hit to the next.
class PoolObjectManager : public SingletonAbstract<PoolObjectManager> {
public:
    using SingletonAbstract::SingletonAbstract;

    /// A hit effect that is playing, for the caller to place. A new one is made under `trs` and stays there.
    Node& PoolObjHit(Node& trs);

private:
    std::vector<Ref<Node>> listObjHit;
};

} // namespace ribbon
