/*
 * Keeps one tween player or a list of them switched off until a car enters or `PlayTween` is
 * called.
 */
#include "game/race/props/TriggerStartTween.h"
#include "engine/scene/Node.h"

#include "game/race/props/PropTrigger.h"
#include "game/race/props/TweenPlayer.h"

namespace ribbon {

TriggerStartTween::TriggerStartTween(Node& node, TweenPlayer* tweenPlayer, std::vector<TweenPlayer*> listTweenPlayer,
                                     bool isUseList, bool isActivePlayer)
    : Component(node),
      tweenPlayer(tweenPlayer),
      listTweenPlayer(std::move(listTweenPlayer)),
      isUseList(isUseList),
      isActivePlayer(isActivePlayer) {
    SetPlaying(false);
}

// Leaves `isTrigger` and the node alone, so a car can still set the trigger off afterwards.
void TriggerStartTween::PlayTween() {
    SetPlaying(true);
}

void TriggerStartTween::OnTriggerEnter(Collider& other) {
    if (isTrigger || !(isActivePlayer ? IsPlayerCar(other) : CarOf(other) != nullptr)) return;
    isTrigger = true;
    SetPlaying(true);
    GetNode().SetActive(false);
}

void TriggerStartTween::SetPlaying(bool playing) {
    // The single player may be null and is then skipped; the list's entries are used unchecked, so
    // none may be null.
    if (!isUseList) {
        if (tweenPlayer) tweenPlayer->SetEnabled(playing);
        return;
    }
    for (TweenPlayer* player : listTweenPlayer) player->SetEnabled(playing);
}

} // namespace ribbon
