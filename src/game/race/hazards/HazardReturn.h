#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace ribbon {

/// What a hazard does when a shield has smashed one of its parts. A shield breaks a danger for a moment, not for the
/// race: on a circuit it is there again on the next lap, and the cars behind meet it too. What a hazard sends out over
/// and over (a volley, a vehicle, a flame, a live barrier, a rocket) needs none of this, since its next turn brings it
/// back. What comes round on its own path (a ball, a traveller) starts again from where it always starts, through
/// `onSmashed`. What stands (an arm, a lorry, a figure) is put back as it was once it has been gone `timeGone` seconds
/// and neither the main camera sees where it stands nor a car is within reach of it, so that nothing appears in
/// view or round a car.
class HazardReturn : public Component {
public:
    using Component::Component;

    float timeGone = 3;     ///< seconds of game time, at the least, that a smashed part stays gone
    float timeRetry = 0.5f; ///< seconds of game time between two looks at whether it may come back
    float clearance = 6;    ///< metres round the part within which no car may be when it comes back

    /// Given the smashed part; when unset, the part is put back out of sight.
    std::function<void(Node& part)> onSmashed;

    /// Called by a shield after it has switched `part`, a node of this hazard or below it, off.
    void Smashed(Node& part);

private:
    void TryReturn(Node& part);
    bool MayReturn(const Node& part) const;
};

} // namespace ribbon
