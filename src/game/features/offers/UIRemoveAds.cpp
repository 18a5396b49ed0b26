/*
 * Sells the removal of forced ads through the store's offer, with isAsking blocking both buttons
 * until one of the two answers arrives. The top bar is hidden for as long as the screen is up.
 */
#include "game/features/offers/UIRemoveAds.h"

#include "game/core/AudioManager.h"
#include "game/services/AdsManager.h"
#include "game/services/Offers.h"
#include "game/ui/UIManager.h"

namespace ribbon {

void UIRemoveAds::Show() {
    Hub().HideUIInfoUser();
    isAsking = false;
    PlayIn();
}

void UIRemoveAds::OnClickBuy() {
    if (!IsOpen() || isAsking) return;
    AudioManager::Instance().Click();
    // A player who is already free of ads is not asked again.
    if (AdsManager::IsAdFree()) return;
    isAsking = true;
    const platform::Offer offer{
        .title = "No Ads",
        .description = "No more ads between races, for good. Ads you choose to watch for rewards stay.",
        .icon = "no_ads"};
    AskOffer(
        *this, offer,
        [this] {
            isAsking = false;
            if (AdsManager::IsAdFree()) return;
            // The home button hears of it and goes.
            AdsManager::Instance().RemoveAds(true);
            PlayOut();
        },
        [this] { isAsking = false; });
}

void UIRemoveAds::OnClickClose() {
    if (!IsOpen() || isAsking) return;
    AudioManager::Instance().Click();
    PlayOut();
    AdsManager::Instance().ShowForceAds(AddButton::removeads_quit);
}

void UIRemoveAds::OnHideDone() {
    // Restored here rather than in the click handlers, so that buying and closing both bring the
    // bar back after the exit.
    Hub().ShowUIInfoUser();
}

} // namespace ribbon
