#include "game/features/specialdeals/SpecialDealDailyUI.h"

#include "game/core/AudioManager.h"
#include "game/features/specialdeals/SpecialDealOffer.h"
#include "game/home/HomeUI.h"
#include "game/services/Offers.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kBeforeReveal = 1; ///< seconds of game time from the purchase to the reveal

} // namespace

SpecialDealDailyUI::SpecialDealDailyUI(const std::string& name, const std::string& templateName, SpecialDealName deal)
    : AnimatedScreen(name, templateName), specialDealName(deal) {
    ShowDealContents(deal, {imgCar, txtName, txtCash, txtPrice});
}

void SpecialDealDailyUI::Appear() {
    isAsking = isBought = false;
    PlayIn();
    // Until the entrance is over, so that the tap that opened it cannot also buy.
    SetInteractable(false);
    txtTime.StartCountDown();
    DataSpecialDealManager::Instance().MarkPopupShown();
}

void SpecialDealDailyUI::Close() {
    if (!IsOpen() || isAsking) return;
    AudioManager::Instance().Click();
    PlayOut();
}

void SpecialDealDailyUI::Buy() {
    if (!IsOpen() || isAsking) return;
    AudioManager::Instance().Click();
    isAsking = true;
    AskOffer(
        *this, SpecialDealOffer(specialDealName), [this] { OnTaken(); }, [this] { isAsking = false; });
}

void SpecialDealDailyUI::OnTaken() {
    isAsking = false;
    if (!GiveSpecialDeal(specialDealName, rectCash)) return;
    isBought = true;
    SetInteractable(false);
    After(kBeforeReveal, [this] { Close1(); });
}

void SpecialDealDailyUI::Close1() {
    PlayOut();
    RevealSpecialDeal(specialDealName);
}

void SpecialDealDailyUI::Deactive() {
    DataSpecialDealManager::Instance().isShowDeal = false;
    // After a purchase the reveal leads on to the garage, and the chain waits for the next arrival home.
    if (std::exchange(isBought, false)) return;
    if (HomeUI* home = HomeUI::Find()) home->SetUpUI(false);
}

} // namespace ribbon
