/*
 * Runs the native ad panel in a loop of timers and animation ends: Show starts the stay, its end
 * plays the slide out, and OnHideDone clears the panel and schedules the next Show. Hide breaks
 * the loop by clearing isLoop.
 */
#include "game/services/ImmersiveMainGame.h"

namespace ribbon {
namespace {

// Seconds.
constexpr float kSlide = 0.4f;
constexpr float kStay = 5;
constexpr float kSettle = 0.3f;
constexpr float kAway = 7;

} // namespace

ImmersiveMainGame::ImmersiveMainGame(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    animator.AddState("Idle");
    animator.AddState("Show", kSlide);
    animator.AddState("Hide", kSlide).OnEnd([this] { OnHideDone(); });
    animator.SetDefault("Idle");
    nativeAd.SetActive(false);
}

void ImmersiveMainGame::Init() {
    animator.Play("Idle");
    nativeAd.SetActive(false);
}

void ImmersiveMainGame::Show() {
    nativeAd.SetActive(true);
    animator.Play("Show");
    isLoop = true;
    // A pending rest would call Init and switch off the ad that has just been shown.
    rest.Stop();
    slideOut.Stop();
    slideOut = AfterUnscaled(kStay, [this] { animator.Play("Hide"); });
}

void ImmersiveMainGame::Hide() {
    isLoop = false;
    slideOut.Stop();
    comeBack.Stop();
    // Out of sight the slide would never end, and would be waiting when the race's displays next appear.
    IsRunning() ? animator.Play("Hide") : Init();
}

// Counted from Show, the slide out starts at 5 s and ends at 5.4, and the panel returns at 12.4.
void ImmersiveMainGame::OnHideDone() {
    rest = AfterUnscaled(kSettle, [this] { Init(); });
    if (!isLoop) return;
    comeBack.Stop();
    comeBack = AfterUnscaled(kAway, [this] { Show(); });
}

} // namespace ribbon
