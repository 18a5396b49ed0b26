/*
 * Presents the premium pass beside a rendered car and, once the store's offer is taken, opens the
 * track and leaves. Show puts the car into RenderCar, and OnHideDone removes it after the popup
 * has gone. isAsking is raised from the tap until the store's answer, so a second tap cannot ask
 * again.
 */
#include "game/features/masterpass/PopupPurchase.h"

#include "game/cars/RenderCar.h"
#include "game/core/AudioManager.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/masterpass/UIMasterPass.h"
#include "game/services/Offers.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kBeforeClose = 0.1f; ///< seconds of real time from the offer taken to the popup leaving

} // namespace

void PopupPurchase::Show() {
    RenderCar::Instance().CarRender(imgCar, kShowcaseCar, 0, kShowcaseSkin, 0);
    txtSeason.SetNumber(DataMasterPass::Instance().dataUser.season);
    isAsking = false;
    PlayIn();
}

void PopupPurchase::OnClickBuy() {
    if (!IsOpen() || isAsking || DataMasterPass::Instance().dataUser.isPurchase) return;
    AudioManager::Instance().Click();
    isAsking = true;
    const platform::Offer offer{.title = "Premium Pass",
                                .description = "Every premium reward of every season, and no more ads",
                                .icon = "pass"};
    AskOffer(
        *this, offer, [this] { OnTaken(); }, [this] { isAsking = false; });
}

void PopupPurchase::OnTaken() {
    isAsking = false;
    // Premium cells read isPurchase when they are set up, so the purchase has to be recorded
    // before the pass's screen is told of it.
    DataMasterPass::Instance().TakePremiumOffer();
    Hub().Get<UIMasterPass>().OnPurchaseDone();
    Hub().ShowMaskBlock();
    AfterUnscaled(kBeforeClose, [this] {
        Hub().HideMaskBlock();
        PlayOut(Mask::Held);
    });
}

void PopupPurchase::OnHideDone() {
    RenderCar::Instance().RemoveCarRender();
}

void PopupPurchase::OnClickClose() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    PlayOut(Mask::Held);
}

} // namespace ribbon
