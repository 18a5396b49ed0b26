/*
 * Offers two packs whose contents come from one data asset, read both for the labels and for the
 * payout, so the two agree. A press asks the store; acceptance removes ads, grants each item and
 * flies it to the top bar. Two guards, isAsking and then the count of flights, keep packs and the
 * close button from acting meanwhile.
 */
#include "game/features/offers/UIStarterPack.h"

#include "engine/data/Resources.h"
#include "game/core/AudioManager.h"
#include "game/data/Rewards.h"
#include "game/services/AdsManager.h"
#include "game/services/Offers.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

// Entries of the same goods add up: cash of 100 and 50 reads 150, and goods not in the pack read
// 0.
int AmountOf(const std::vector<RewardItem>& pack, Goods goods) {
    int amount = 0;
    for (const RewardItem& item : pack)
        if (item.type == goods) amount += item.amount;
    return amount;
}

} // namespace

UIStarterPack::UIStarterPack() : AnimatedScreen("UIStarterPack") {
    const Packs& packs = Contents();
    txtCash1.SetNumber(AmountOf(packs.rewardPack1, Goods::cash));
    txtNitro.SetText("x" + std::to_string(AmountOf(packs.rewardPack1, Goods::nitro)));
    txtCash2.SetNumber(AmountOf(packs.rewardPack2, Goods::cash));
    txtShield.SetText("x" + std::to_string(AmountOf(packs.rewardPack2, Goods::shield)));
}

const UIStarterPack::Packs& UIStarterPack::Contents() {
    return Content().Load<Packs>("Data/StarterPack");
}

void UIStarterPack::Show() {
    AudioManager::Instance().Goods();
    isAsking = false;
    PlayIn(Mask::Held);
}

void UIStarterPack::OnClickPack(int pack) {
    if (!IsOpen() || isAsking || flying > 0) return;
    AudioManager::Instance().Click();
    isAsking = true;
    const platform::Offer offer{.title = pack == 1 ? "Starter Pack" : "Pro Starter Pack",
                                .description = pack == 1 ? "Cash and nitro to get going, and no more ads"
                                                         : "More cash, shields, and no more ads",
                                .icon = "gift"};
    AskOffer(
        *this, offer, [this, pack] { OnPackTaken(pack); }, [this] { isAsking = false; });
}

void UIStarterPack::OnPackTaken(int pack) {
    isAsking = false;
    AdsManager::Instance().RemoveAds(false);
    const std::vector<RewardItem>& items = pack == 1 ? Contents().rewardPack1 : Contents().rewardPack2;
    UIManager& hub = Hub();
    hub.ShowMaskBlock();
    for (const RewardItem& item : items) {
        // The flight uses what GrantReward returns, not the pack's entry, for both type and
        // amount.
        const RewardItem given = GrantReward(item);
        Widget& from =
            given.type == Goods::cash ? (pack == 1 ? rectCash1 : rectCash2) : (pack == 1 ? rectNitro : rectShield);
        // Goods without an icon are granted all the same, but have nothing to fly and must not be
        // counted.
        if (IconOf(given.type).empty()) continue;
        ++flying;
        hub.Get<UIInfoUser>().AnimationAddItem(given.amount, from, given.type, 1, -1, [this] {
            // The last landing lifts the block: two flights count 2, 1, 0.
            if (--flying == 0) Hub().HideMaskBlock();
        });
    }
    // With no flight started, no landing would ever lift the block.
    if (flying == 0) hub.HideMaskBlock();
}

void UIStarterPack::OnClickClose() {
    if (!IsOpen() || isAsking || flying > 0) return;
    AudioManager::Instance().Click();
    PlayOut(Mask::Held);
}

} // namespace ribbon
