#pragma once

#include "engine/math/Ease.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace ribbon {

class Fields;

/// How a prop swings back and forth on its own.
struct MoveAndRotateSettings {
    float startDelay = 0; ///< seconds after it is made before the first cycle
    float timeDelay1 = 0; ///< seconds into a cycle before it sets out
    float timeDelay2 = 0; ///< seconds that it waits at the far end
    float duration = 1;   ///< seconds of each way, unless `isTwoDuration`
    float duration1 = 1;  ///< seconds of the way back, with `isTwoDuration`
    float duration2 = 1;  ///< seconds of the way out, with `isTwoDuration`
    bool isTwoDuration = false;
    Vec3 firstPos{0};   ///< metres, in its parent's frame: where it rests
    Vec3 secondsPos{0}; ///< where it goes
    Vec3 firstRot{0};   ///< degrees about its axes, in its parent's frame
    Vec3 secondsRot{0};
    Ease easeFirst = Ease::InOutQuad;   ///< of the way out
    Ease easeSeconds = Ease::InOutQuad; ///< of the turn out, and of the whole way back
    bool isRotate = true;

    void Describe(Fields& fields);
};

/// Goes out and comes back, over and over, in game time from the moment it is made: a crane's load swings over the
/// verge. `objBox`, when there is one, shows from the moment it sets out until the cycle ends.
class MoveAndRotateTweening : public Component {
public:
    MoveAndRotateTweening(Node& node, MoveAndRotateSettings settings, Node* objBox);

private:
    void Cycle();
    void GoOut();
    void ComeBack();

    MoveAndRotateSettings settings;
    Node* objBox;
};

} // namespace ribbon
