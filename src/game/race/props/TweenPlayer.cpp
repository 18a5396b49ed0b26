#include "game/race/props/TweenPlayer.h"

namespace ribbon {

TweenPlayer::TweenPlayer(Node& node, Node& model, const PropClip& clip, bool loops, const Json& where, Action onStart,
                         Action onEnd)
    : Component(node),
      pose(PoseOf(model, clip, where)),
      seconds(ClipSeconds(clip)),
      loops(loops),
      onStart(std::move(onStart)),
      onEnd(std::move(onEnd)) {}

void TweenPlayer::OnEnable() {
    if (onStart) onStart();
    // The clip eases each part itself, so the tween only runs its clock.
    playing = Animate(Between(0.f, 1.f, seconds, pose, Ease::Linear));
    if (loops) {
        playing.Loop(Tween::kForever, Tween::Repeat::Yoyo);
    } else if (onEnd) {
        playing.OnComplete(onEnd);
    }
}

void TweenPlayer::OnDisable() {
    playing.Stop();
    pose(0);
}

} // namespace ribbon
