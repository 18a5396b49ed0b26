#pragma once

#include "engine/scene/Component.h"
#include "game/race/props/PropClip.h"

namespace ribbon {

/// Plays a prop's authored animation for as long as it is switched on, from the start each time it is switched on,
/// once or over and over, there and back. Switched off, its model rests as it was made.
class TweenPlayer : public Component {
public:
    /// `loops`: plays there and back for ever; otherwise once, resting at its end, where it calls `onEnd`. `onStart`
    /// is called each time it starts.
    TweenPlayer(Node& node, Node& model, const PropClip& clip, bool loops, const Json& where, Action onStart = {},
                Action onEnd = {});

private:
    void OnEnable() override;
    void OnDisable() override;

    std::function<void(float)> pose;
    float seconds;
    bool loops;
    Action onStart;
    Action onEnd;
    Tween playing;
};

} // namespace ribbon
