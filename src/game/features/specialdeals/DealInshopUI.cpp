#include "game/features/specialdeals/DealInshopUI.h"

#include "game/core/AudioManager.h"
#include "game/features/specialdeals/SpecialDealOffer.h"
#include "game/services/Offers.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kBeforeReveal = 1; ///< seconds of game time from the purchase to the reveal

} // namespace

DealInshopUI::DealInshopUI(Widget& parent, std::string name, SpecialDealName deal)
    : Widget(parent, std::move(name)), specialDealName(deal) {
    ShowDealContents(deal, {imgCar, txtName, txtCash, txtPrice});
}

void DealInshopUI::Buy() {
    if (isAsking || Hub().IsMasked()) return;
    AudioManager::Instance().Click();
    isAsking = true;
    AskOffer(
        *this, SpecialDealOffer(specialDealName), [this] { OnTaken(); }, [this] { isAsking = false; });
}

void DealInshopUI::OnTaken() {
    isAsking = false;
    if (!GiveSpecialDeal(specialDealName, rectCash)) return;
    Hub().ShowMaskBlock();
    After(kBeforeReveal, [this] { Close1(); });
}

void DealInshopUI::Close1() {
    // The reveal takes the taps from here on, and its closing leads out of the shop.
    Hub().HideMaskBlock();
    RevealSpecialDeal(specialDealName);
}

} // namespace ribbon
