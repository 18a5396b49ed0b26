/*
 * Shows a notice that either button closes, and runs the caller's action once it has hidden.
 */
#include "game/home/UiComingSoon.h"

#include "game/core/AudioManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kMaskSeconds = 0.15f; ///< that taps wait for after it opens

} // namespace

UiComingSoon::UiComingSoon() : AnimatedScreen("UiComingSoon", "UIComingSoon") {}

void UiComingSoon::Appear(Action onClosedDone) {
    // Stored before the early return, so a call while the notice is up replaces the waiting
    // action.
    onCloseDone = std::move(onClosedDone);
    if (IsActive()) return;
    Hub().ShowMaskBlock();
    PlayIn();
    AfterUnscaled(kMaskSeconds, [] { Hub().HideMaskBlock(); });
}

void UiComingSoon::OnClickClose() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    PlayOut();
}

void UiComingSoon::OnHideDone() {
    // Emptied before it runs, so the action can set a new one through Appear.
    if (onCloseDone) std::exchange(onCloseDone, {})();
}

} // namespace ribbon
