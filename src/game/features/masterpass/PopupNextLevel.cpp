#include "game/features/masterpass/PopupNextLevel.h"

#include "game/core/AudioManager.h"

namespace ribbon {

void PopupNextLevel::Show(int tier, int price, Action onUp) {
    onUpLevel = std::move(onUp);
    txtLevelCurrent.SetNumber(tier);
    txtLevelNext.SetNumber(tier + 1);
    txtCashUpLevel.SetNumber(price);
    PlayIn(Mask::Held);
}

void PopupNextLevel::OnClickConfirm() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    PlayOut(Mask::Held);
    // At once rather than at the end of the exit, so that the player has what was confirmed whatever happens next.
    if (const Action step = std::exchange(onUpLevel, {})) step();
}

void PopupNextLevel::OnClickClose() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    onUpLevel = {};
    PlayOut(Mask::Held);
}

} // namespace ribbon
