#pragma once

#include "game/core/SingletonAbstract.h"

namespace ribbon {

class Rocket;

/// The kart mode's rockets, made when first needed and used again once put away. None is ever destroyed.
class RocketController : public SingletonAbstract<RocketController> {
public:
    using SingletonAbstract::SingletonAbstract;

    /// A rocket that is put away, or a new one.
    Rocket& GetRocket();
    /// Before the track that the rockets follow is replaced: each holds the road pieces it was launched along.
    void PutAway();

private:
    std::vector<Ref<Rocket>> _listRocket;
};

} // namespace ribbon
