/*
 * Shows the catalogue's special packs and sells them. A tap leads from OnClickBuy to an offer, and
 * the offer's callback, OnTaken, gives the goods, lets them fly to the top bar and masks the
 * screen meanwhile. A pack's id is its index in the catalogue, and also the index of its widget
 * here.
 */
#include "game/features/shop/SpecialPackShop.h"

#include "game/core/AudioManager.h"
#include "game/features/shop/ShopCatalogue.h"
#include "game/services/AdsManager.h"
#include "game/services/Offers.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kFlight = 1.7f; ///< seconds of game time in which the shop takes no taps while goods fly

} // namespace

void ShopRewardItem::Init(int id) {
    const ShopPack& pack = ShopCatalogue::Get().packs.at(id);
    txtName.SetText(pack.name);
    txtPriceSpecial.SetText(pack.price);
    items.Resize(static_cast<int>(pack.rewards.size()));
    for (int i = 0; i < items.Count(); ++i) items[i].Show(pack.rewards[i]);
}

SpecialPackShop::SpecialPackShop(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    dataReward.Resize(static_cast<int>(ShopCatalogue::Get().packs.size()));
    for (int id = 0; id < dataReward.Count(); ++id) {
        dataReward[id].Init(id);
        dataReward[id].btnSpecialPack.OnClick([this, id] { OnClickBuy(id); });
    }
}

void SpecialPackShop::OnClickBuy(int id) {
    AudioManager::Instance().Click();
    // The mask is up while the goods of an earlier purchase fly, so a second pack cannot be asked
    // for until it is lifted.
    if (Hub().IsMasked()) return;
    const ShopPack& pack = ShopCatalogue::Get().packs.at(id);
    const platform::Offer offer{.title = pack.name, .description = pack.price + " - and no more ads", .icon = "gift"};
    // The callback keeps the id and looks the pack up again in OnTaken.
    AskOffer(*this, offer, [this, id] { OnTaken(id); });
}

void SpecialPackShop::OnTaken(int id) {
    if (!AdsManager::IsAdFree()) AdsManager::Instance().RemoveAds(true);
    UIInfoUser& bar = Hub().Get<UIInfoUser>();
    for (const RewardItem& reward : ShopCatalogue::Get().packs.at(id).rewards) {
        // The grant covers each reward, while the flight below is only for show and leaves cards
        // out.
        GrantReward(reward);
        // Cards have no counter on the bar: they show where they come from, and go into the garage.
        if (IsWalletGoods(reward.type)) bar.AnimationAddItem(reward.amount, dataReward[id].RectIcons(), reward.type);
    }
    // Raised after the goods have been granted and lifted after kFlight, 1.7 seconds; OnClickBuy
    // refuses taps until then.
    Hub().ShowMaskBlock();
    AfterUnscaled(kFlight, [] { Hub().HideMaskBlock(); });
}

} // namespace ribbon
