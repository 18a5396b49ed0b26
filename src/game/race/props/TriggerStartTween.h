#pragma once

#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ribbon {

class TweenPlayer;

/// Starts authored animations once, when a car reaches the trigger: any car, or only the player's. `PlayTween`
/// starts them from elsewhere, as a track file binds it.
class TriggerStartTween : public Component, public ContactListener {
public:
    /// Plays the one `tweenPlayer`, or every one of `listTweenPlayer` when `isUseList`. Until then they are off.
    TriggerStartTween(Node& node, TweenPlayer* tweenPlayer, std::vector<TweenPlayer*> listTweenPlayer, bool isUseList,
                      bool isActivePlayer);

    void PlayTween();

    bool isTrigger = false; ///< it has been set off

private:
    void OnTriggerEnter(Collider& other) override;
    void SetPlaying(bool playing);

    TweenPlayer* tweenPlayer;
    std::vector<TweenPlayer*> listTweenPlayer;
    bool isUseList;
    bool isActivePlayer; ///< only the player's car sets it off
};

} // namespace ribbon
