/*
 * Runs the shop's page: opening it, ordering its sections, selling its tiles and returning to the
 * screen it came from. Appear stores the origin and refreshes the tiles, the daily deal and the
 * order; Back reads the origin to decide what to restore. A tile's button leads to BuyWithIAP,
 * which asks the offer, and its callback AddGoods pays and animates. The special packs and deals
 * sell through their own widgets.
 */
#include "game/features/shop/UIShop.h"

#include "game/core/AudioManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/shop/DailyDealManager.h"
#include "game/home/HomeUI.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/ImmersiveManager.h"
#include "game/services/Offers.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kFlight = 1.7f; ///< seconds of game time in which the shop takes no taps while goods fly

void HideGarageAd(bool isHide) {
    // Find can come back empty, in which case there is no ad to hide or show.
    if (const ImmersiveManager* ads = ImmersiveManager::Find()) ads->SetHideAdsGarage(isHide);
}

} // namespace

UIShop::UIShop() : SingletonAbstract("UIShop") {}

void UIShop::Appear(StateOpenShop state) {
    _state = state;
    // Until the entrance is over.
    PlayIn(Mask::Held);
    for (ShopSection* section : {&trsCash, &trsNitro, &trsShield, &trsEnergy}) section->Init();
    AudioManager::Instance().GoShop();
    dailyDealUI.Init();
    OrderSections();
    DailyDealManager::Instance().isNoti = false;
    scroll.Set("scrollSerial", ++scrollSerial);
}

// The garage's native ad would lie over the shop.
void UIShop::OnEnable() {
    HideGarageAd(true);
}

void UIShop::OnDisable() {
    HideGarageAd(false);
}

// Depends on what is taken of the daily deal and on the special deal on offer. It runs at each
// opening, so a deal used up while the page is open moves to the end at the next one.
void UIShop::OrderSections() {
    // From the top while something is left of the daily deal; once all is taken, the deal goes last.
    const bool isDealFirst = DailyDealManager::Instance().CheckAvailable();
    const SpecialDealName deal = DataSpecialDealManager::Instance().GetSpecialDealName();
    // With `deal4`, which means no deal, both tiles are hidden. At most one is ever shown, so they
    // can share place 2.
    trsDeal1.SetActive(deal == SpecialDealName::deal1);
    trsDeal2.SetActive(deal == SpecialDealName::deal2);
    const std::pair<Widget*, int> places[] = {{&dailyDealUI, 0},     {&trsCash, 1},   {&trsDeal1, 2}, {&trsDeal2, 2},
                                              {&specialPackShop, 3}, {&trsEnergy, 4}, {&trsNitro, 5}, {&trsShield, 6}};
    for (const auto& [section, place] : places) {
        // Once the daily deal is used up it takes place 6, and the others move up by one: cash
        // from 1 to 0, the packs from 3 to 2, shields from 6 to 5.
        const int order = isDealFirst ? place : section == &dailyDealUI ? kSections - 1 : place - 1;
        section->Set("order", order);
    }
}

void UIShop::Back() {
    if (!IsOpen()) return;
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Shop_off);
    AudioManager::Instance().Click();
    PlayOut();
    // Only the origin's own screen is restored. From the garage the sound is left as it is, so
    // BackFromShop is not called there.
    switch (_state) {
        case StateOpenShop::Gara:
            if (GaraUIManager* garage = GaraUIManager::Find()) garage->RepairAll();
            break;
        case StateOpenShop::Home:
            Hub().Get<HomeUI>().Appear();
            AudioManager::Instance().BackFromShop();
            break;
        case StateOpenShop::UserInfo:
            // The garage keeps the race quiet beneath it; any other screen lets it be heard again.
            if (!Hub().IsShowing<GaraUIManager>()) AudioManager::Instance().BackFromShop();
            break;
    }
}

// Unlike Back, this shows no ad, plays no click and restores no origin, because the garage is
// already being opened.
void UIShop::CloseToGara() {
    if (IsActive()) PlayOut();
}

void UIShop::BuyWithIAP(int id) {
    AudioManager::Instance().Click();
    // Refuses taps while the shop is not open or while the goods of an earlier purchase still fly
    // under the mask.
    if (!IsOpen() || Hub().IsMasked()) return;
    const ShopTile& tile = ShopCatalogue::Get().tiles.at(id);
    const platform::Offer offer{.title = RewardName({.type = tile.goods}) + " x" + std::to_string(tile.value),
                                .description = tile.price + " - and no more ads",
                                .icon = RewardPicture({.type = tile.goods, .amount = tile.value})};
    AskOffer(*this, offer, [this, id] { AddGoods(id); });
}

void UIShop::AddGoods(int id) {
    const ShopTile& tile = ShopCatalogue::Get().tiles.at(id);
    // The goods are saved before the flight starts, so the animation has no part in the payment.
    DataUserManager::Instance().SaveDataReward(tile.goods, tile.value);
    // SectionOf has to name the section that built this tile, or Tile throws.
    Hub().Get<UIInfoUser>().AnimationAddItem(tile.value, SectionOf(id).Tile(id).Rect(), tile.goods);
    Hub().ShowMaskBlock();
    AfterUnscaled(kFlight, [] { Hub().HideMaskBlock(); });
    if (!AdsManager::IsAdFree()) AdsManager::Instance().RemoveAds(true);
}

ShopSection& UIShop::SectionOf(int id) {
    switch (ShopCatalogue::Get().tiles.at(id).goods) {
        case Goods::nitro: return trsNitro;
        case Goods::shield: return trsShield;
        case Goods::energy: return trsEnergy;
        // Stands for cash: the catalogue's check lets through no goods beyond these four.
        default: return trsCash;
    }
}

} // namespace ribbon
