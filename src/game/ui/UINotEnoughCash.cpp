/*
 * One popup serves three shortages, and the type given to Appear picks its icon and title. While
 * it is up the garage's ad is hidden, and both ways out bring the ad back: Disappear plays the
 * exit and ends in OnHideDone, Disable drops the popup at once.
 */
#include "game/ui/UINotEnoughCash.h"

#include "game/core/AudioManager.h"
#include "game/services/ImmersiveManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

/// The garage's native ad would lie over the popup.
void HideGarageAd(bool isHide) {
    if (const ImmersiveManager* ads = ImmersiveManager::Find()) ads->SetHideAdsGarage(isHide);
}

} // namespace

void UINotEnoughCash::Appear(NotificationType type) {
    SetUI(type);
    // A second call while the popup is open changes its content without replaying the entrance.
    if (!IsOpen()) PlayIn();
    HideGarageAd(true);
}

void UINotEnoughCash::SetUI(NotificationType type) {
    icShop.SetActive(type == NotificationType::Shop);
    icExpCar.SetActive(type == NotificationType::Exp_Car);
    icEnergy.SetActive(type == NotificationType::Energy);
    txtTitle.SetText(type == NotificationType::Shop ? CASH : type == NotificationType::Exp_Car ? EXPCAR : ENERGY);
}

void UINotEnoughCash::Disappear() {
    if (!IsOpen()) return;
    HideGarageAd(false);
    AudioManager::Instance().Click();
    PlayOut();
}

void UINotEnoughCash::OnHideDone() {
    Disable();
}

void UINotEnoughCash::Disable() {
    // GoToStore arrives here without passing through Disappear, so the ad has to be released here
    // too.
    HideGarageAd(false);
    SetActive(false);
}

void UINotEnoughCash::GoToStore() {
    if (!IsOpen()) return;
    Disable();
    UIManager::Instance().links.openShopFromGara();
}

} // namespace ribbon
