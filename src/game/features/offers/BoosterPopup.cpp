/*
 * Drives the nitro and shield popups with one flow, in which a Kind supplies the goods, the stored
 * flag, the ad position and the title. The flag picks the buttons on opening; the free, ad and
 * store paths then all end in Grant, which pays out and closes. While the store is asking,
 * isAsking keeps the ad, store and close buttons from acting.
 */
#include "game/features/offers/BoosterPopup.h"

#include <fmt/format.h>

#include "engine/data/PreferenceStore.h"
#include "game/core/AudioManager.h"
#include "game/core/DataInitManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/Rewards.h"
#include "game/features/shop/ShopCatalogue.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/services/Offers.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {

BoosterPopup::BoosterPopup(const std::string& name, const std::string& templateName, Kind kind)
    : AnimatedScreen(name, templateName), kind(kind) {
    txtPriceIap.SetText(OfferLabel(kind.goods));
}

std::string BoosterPopup::OfferLabel(Goods goods) {
    // The thirty come from the shop's own tile of them, so the button reads the shop's price for it.
    for (const ShopTile& tile : ShopCatalogue::Get().tiles) {
        // The tile must match both goods and count, and carry a price. Without such a tile the
        // label is just "x30".
        if (tile.goods == goods && tile.value == kForOffer && !tile.price.empty()) {
            return fmt::format("x{}  {}", kForOffer, tile.price);
        }
    }
    return fmt::format("x{}", kForOffer);
}

bool BoosterPopup::IsFreeTaken() const {
    return Prefs().GetInt(kind.flagKey) != 0;
}

void BoosterPopup::Show() {
    // While the free booster waits there is no close button, so taking it is the way out.
    const bool isFree = !IsFreeTaken();
    btnFree.SetActive(isFree);
    btnAds.SetActive(!isFree);
    btnIap.SetActive(!isFree);
    btnClose.SetActive(!isFree);
    isAsking = false;
    PlayIn(Mask::Held);
}

void BoosterPopup::OnClickFree() {
    if (!IsOpen() || IsFreeTaken()) return;
    AudioManager::Instance().Click();
    // Stored before the grant, so a second press during the exit finds the flag set and gives
    // nothing.
    Prefs().SetInt(kind.flagKey, 1);
    Grant(kFree, btnFree);
}

void BoosterPopup::OnClickAds() {
    if (!IsOpen() || isAsking) return;
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowReward(*this, [this] {
        // The ad ends later than the press; if the popup has closed by then, neither boosters nor
        // the ad event follow.
        if (!IsOpen()) return;
        Grant(kForAd, btnAds);
        FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, kind.adPosition);
    });
}

void BoosterPopup::OnClickIap() {
    if (!IsOpen() || isAsking) return;
    AudioManager::Instance().Click();
    isAsking = true;
    const platform::Offer offer{.title = kind.title,
                                .description = fmt::format("{} {} for the races ahead", kForOffer,
                                                           kind.goods == Goods::nitro ? "nitro" : "shields"),
                                .icon = IconOf(kind.goods)};
    AskOffer(
        *this, offer,
        [this] {
            // Both answers clear the flag, or the buttons would stay dead after the store has
            // gone. The boosters are granted only while the popup is still open.
            isAsking = false;
            if (IsOpen()) Grant(kForOffer, btnIap);
        },
        [this] { isAsking = false; });
}

void BoosterPopup::OnClickCLose() {
    if (!IsOpen() || isAsking) return;
    PlayOut(Mask::Held);
}

// The flight is started before the wallet changes, and the popup closes last, while `from` is
// still one of its own buttons.
void BoosterPopup::Grant(int count, Widget& from) {
    Hub().Get<UIInfoUser>().AnimationAddItem(count, from, kind.goods);
    DataUserManager& user = DataUserManager::Instance();
    if (kind.goods == Goods::nitro) {
        user.AddNitro(count, false, true);
    } else {
        user.AddShield(count, false, true);
    }
    PlayOut(Mask::Held);
}

BoostsNitroUI::BoostsNitroUI()
    : BoosterPopup("BoostsNitroUI", "UIBonusNitro",
                   {.goods = Goods::nitro,
                    .flagKey = DataInitManager::nameGetNitro,
                    .adPosition = AdPosRw::booster_nitro,
                    .title = "Nitro Crate"}) {}

UIBoosterShield::UIBoosterShield()
    : BoosterPopup("UIBoosterShield", "UIBonusShield",
                   {.goods = Goods::shield,
                    .flagKey = DataInitManager::nameGetShield,
                    .adPosition = AdPosRw::booster_shield,
                    .title = "Shield Crate"}) {}

} // namespace ribbon
