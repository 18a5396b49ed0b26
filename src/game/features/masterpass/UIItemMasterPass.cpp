/*
 * Shows one tier's row on the pass's screen and turns taps into claims or offers. The row hands
 * its tier to a free and a premium cell, which read level, claims and purchase from DataMasterPass
 * in Init, so they show a later change only when set up again. Rewards are claimed here directly,
 * while buying a tier or the premium track is passed on to UIMasterPass.
 */
#include "game/features/masterpass/UIItemMasterPass.h"

#include "game/core/AudioManager.h"
#include "game/data/Rewards.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/masterpass/UIMasterPass.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {

ItemMasterPassCommon::ItemMasterPassCommon(Widget& parent, std::string name, PassTrack track)
    : Widget(parent, std::move(name)), track(track) {}

void ItemMasterPassCommon::Init(const MasterPassData& tier) {
    // Only the address is kept, so the tier must outlive the cell, as an element of dataConfig
    // does, and must not be a temporary.
    data = &tier;
    const DataMasterPass& pass = DataMasterPass::Instance();
    const RewardItem reward = tier.Item(track).ToReward();
    rectIcon.SetSource(RewardPicture(reward));
    txtCount.SetText(RewardAmountText(reward));
    txtCount.SetActive(!txtCount.GetText().empty());
    Set("selected", tier.level == pass.dataUser.currentLevel);
    Set("reachable", IsReachable());
    SetCompleted(pass.IsClaimed(tier.level, track));
}

bool ItemMasterPassCommon::IsReachable() const {
    return data && DataMasterPass::Instance().dataUser.currentLevel >= data->level;
}

void ItemMasterPassCommon::SetCompleted(bool isCompleted) {
    objCompleted.SetActive(isCompleted);
    parActive.SetActive(IsReachable() && !isCompleted);
    btnClaim.SetActive(IsReachable() && !isCompleted);
}

void ItemMasterPassCommon::OnClickClaim() {
    // A claim pays once: a second tap, or one on a cell not yet refreshed, finds nothing to take.
    if (!data || !DataMasterPass::Instance().Claim(data->level, track)) return;
    AudioManager::Instance().Click();
    SetCompleted(true);
    const RewardItem reward = data->Item(track).ToReward();
    UIManager& hub = Hub();
    // A reward that OpenUnlock shows does not fly as well. For the others the mask goes up now and
    // comes down in the flight's callback.
    if (hub.OpenUnlock(reward)) return;
    hub.ShowMaskBlock();
    hub.Get<UIInfoUser>().AnimationAddItem(reward.amount, rectIcon, reward.type, 1, -1, [] { Hub().HideMaskBlock(); });
}

void ItemMasterPassFree::OnClickClaim() {
    // Asked before the claim, which would itself turn the answer to true, and then no ad would
    // follow. A cell without a tier counts as claimed, so it is not dereferenced and brings no ad.
    const bool wasClaimed = !data || DataMasterPass::Instance().IsClaimed(data->level, track);
    ItemMasterPassCommon::OnClickClaim();
    if (!wasClaimed) AdsManager::Instance().ShowForceAds(AddButton::claim_masterpass);
}

ItemMasterPassPurchase::ItemMasterPassPurchase(Widget& parent, std::string name)
    : ItemMasterPassCommon(parent, std::move(name), PassTrack::Purchase) {}

void ItemMasterPassPurchase::Init(const MasterPassData& tier) {
    ItemMasterPassCommon::Init(tier);
    const bool isOpen = DataMasterPass::Instance().dataUser.isPurchase;
    objLock.SetActive(!isOpen);
    btnPurchase.SetActive(!isOpen);
    // The base Init goes by level and claims alone and switches the claim button on for a reached
    // tier even when the track is closed, so this has to come after it. The glow is left as it is:
    // a reached reward still shows it while locked.
    if (!isOpen) {
        objCompleted.SetActive(false);
        btnClaim.SetActive(false);
    }
}

void ItemMasterPassPurchase::OnClickPurchase() {
    AudioManager::Instance().Click();
    Hub().Get<UIMasterPass>().ShowPopupPurchase();
}

void UIItemMasterPass::Init(const MasterPassData& tier) {
    data = &tier;
    const DataMasterPass& pass = DataMasterPass::Instance();
    const int current = pass.dataUser.currentLevel;
    itemFree.Init(tier);
    itemPurchase.Init(tier);
    txtLevel.SetNumber(tier.level);
    objCurrent.SetActive(tier.level == current);
    Set("reached", current >= tier.level);
    // Every row below the top sells the tier that comes next, at what it lacks now, so that the offer is in
    // reach wherever the ladder is scrolled. Nothing is for sale once the top is reached.
    const bool canBuy = tier.level < DataMasterPass::countItem && current < DataMasterPass::countItem;
    btnBuyXp.SetActive(canBuy);
    if (canBuy) txtCashLevelUp.SetNumber(pass.NextTierPrice());
}

void UIItemMasterPass::OnClickBuy() {
    AudioManager::Instance().Click();
    Hub().Get<UIMasterPass>().ShowPopupNextLevel(*this);
}

} // namespace ribbon
