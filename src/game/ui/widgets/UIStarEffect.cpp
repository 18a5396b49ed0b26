/*
 * Shows a row of stars at a given count, at once or by queueing one tween step for each new star.
 * `star` is the count that the row is heading for, so it reaches the new total while the steps are
 * still waiting to play.
 */
#include "game/ui/widgets/UIStarEffect.h"

namespace ribbon {
namespace {

constexpr float timeDelay = 0.3f; // seconds between two stars
constexpr float kSlamSeconds = 0.35f;

} // namespace

UIStarEffect::UIStarEffect(Widget& parent, std::string name, int count) : List(parent, std::move(name), count) {
    for (Animator& cell : *this) {
        cell.AddState("Active");
        cell.AddState("DeActive");
        cell.AddState("EffectActive", kSlamSeconds).Then("Active");
    }
    Init(0);
}

void UIStarEffect::Init(int count) {
    StopTasks();
    star = std::clamp(count, 0, Count());
    for (Animator& cell : *this) cell.Play(cell.Index() < star ? "Active" : "DeActive");
}

void UIStarEffect::InitEffect(int count, Action onDone) {
    if (count > 0) Init(0);
    RevealUpTo(count, timeDelay, std::move(onDone));
}

void UIStarEffect::EffectAddStar(int count, Action onDone) {
    RevealUpTo(count, 0, std::move(onDone));
}

void UIStarEffect::RevealUpTo(int count, float firstDelay, Action onDone) {
    count = std::min(count, Count());
    if (count <= star) {
        if (onDone) onDone();
        return;
    }
    const Tween reveal = Animate(Pause(firstDelay)).Unscaled().OnComplete(std::move(onDone));
    for (; star < count; ++star) {
        // `next` copies the index, because the loop has moved `star` on by the time the step runs.
        reveal.Then(Call([this, next = star] {
            (*this)[next].Play("EffectActive");
            if (onStar) onStar();
        }));
        // The last wait covers the slam, so three stars from an empty row slam at 0.3, 0.6 and 0.9
        // s and complete at 1.25 s.
        reveal.Then(Pause(star + 1 < count ? timeDelay : kSlamSeconds));
    }
}

} // namespace ribbon
