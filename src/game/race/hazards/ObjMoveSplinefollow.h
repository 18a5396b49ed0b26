#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

class SplineFollower;

/// Something that appears out of nothing, travels a path across or along the road, and shrinks away at its end
/// before it comes again: a ghost, a skeleton's charge, a giant's fist. The track readies it for each race and may
/// hold it back until the start.
class ObjMoveSplinefollow : public Component {
public:
    ObjMoveSplinefollow(Node& node, SplineFollower& spl, Node& objMove);

    float timeDelayStart = 0; ///< seconds of game time before it first appears
    float timeDelay = 1;      ///< seconds of game time between the end of one travel and the next
    float timeAppear = 0.5f;  ///< seconds that it takes to grow, and to shrink

    /// For a new race: small and waiting at the start of its path.
    void Init();
    /// When the race starts: off again from the start of its path.
    void StartFollow();
    /// The end of a travel.
    void EndMove();
    /// Its object was smashed on the way: it comes again from the start of its path after its delay, as after a
    /// travel.
    void ComeAgain();

private:
    void Appear(float delay);

    SplineFollower& spl;
    Node& objMove;
    Tween c;    ///< the running wait
    Tween grow; ///< the running change of size
};

} // namespace ribbon
