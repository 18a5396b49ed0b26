#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "engine/math/Ease.h"
#include "engine/math/Math.h"

namespace ribbon {

class Node;
class NodeAnimator;

/// How one part of a prop's model moves in one of its animations: away from where it rests, by a shift, a turn and a
/// change of size. A track file may write its own, so that a model of another world moves its own parts.
struct PartMove {
    std::string part;  ///< a part of the model by name; empty for the whole model
    Vec3 move{0};      ///< metres, in the frame of the part's parent
    Vec3 turn{0};      ///< degrees about the part's own axes
    Vec3 scale{1};     ///< times its size at rest
    float delay = 0;   ///< seconds into the animation at which the part starts
    float seconds = 1; ///< that the part takes
    Ease ease = Ease::InOutQuad;

    void Describe(Fields& fields);
};

/// One animation of a prop: its parts move together, each in its own time.
using PropClip = std::vector<PartMove>;

/// The node of a model's part, anywhere below it; the model itself for an empty name.
Node* FindPart(Node& model, std::string_view name);

/// Seconds from the start of the animation to the end of its last move.
float ClipSeconds(const PropClip& clip);

/// Poses the parts of a model at a share, 0 to 1, of an animation. The parts' rest poses are taken now. Throws a
/// ContentError, naming `where`, for a part that the model does not have.
std::function<void(float)> PoseOf(Node& model, const PropClip& clip, const Json& where);

/// An animator of a prop's model with two states: `rest`, which holds the model as it was made, and `active`, which
/// plays the clip from there, calling `onStart` as it begins, and rests on its last frame, where it calls `onEnd`.
/// It starts in `rest`.
NodeAnimator& AddClipAnimator(Node& model, const std::string& rest, std::string active, const PropClip& clip,
                              const Json& where, Action onStart = {}, Action onEnd = {});

} // namespace ribbon
