/*
 * Plays the banner as a chain in which each step starts the next: entrance, burst, timed hold,
 * exit, callback. Show raises the input mask and nothing here lowers it, so the `onDone` action
 * has to lead to that. `onDone` and `timeShow` carry a single request through the chain.
 */
#include "game/features/luckymachine/BonusSlot.h"

#include "game/core/AudioManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {

BonusSlot::BonusSlot(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    animator.AddState("Idle");
    animator.AddState("ShowText", kShowSeconds).At(kBurstAt, [this] { ShowParticle(); }).OnEnd([this] {
        OnShowDone();
    });
    animator.AddState("HideText", kHideSeconds).OnEnd([this] { OnHideDone(); });
    animator.SetDefault("Idle");
    parStart.SetActive(false);
    parConfetti.SetActive(false);
    SetActive(false);
}

void BonusSlot::Show(float seconds, Action done) {
    timeShow = seconds;
    onDone = std::move(done);
    Hub().ShowMaskBlock();
    SetActive(true);
    animator.Play("ShowText");
}

void BonusSlot::ShowParticle() {
    parStart.SetActive(true);
    parConfetti.SetActive(true);
    if (AudioManager* audio = AudioManager::Find()) audio->Unlock();
}

void BonusSlot::OnShowDone() {
    holding = AfterUnscaled(timeShow, [this] { animator.Play("HideText"); });
}

void BonusSlot::OnHideDone() {
    parStart.SetActive(false);
    parConfetti.SetActive(false);
    SetActive(false);
    // Emptied before the call, so that an action which shows the banner again can store its own
    // `onDone`.
    if (Action action = std::exchange(onDone, {})) action();
}

} // namespace ribbon
