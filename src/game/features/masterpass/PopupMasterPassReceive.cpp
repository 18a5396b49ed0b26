/*
 * Hands out what was left unclaimed in a season that has ended, then lets the next one begin. Show
 * raises isRewardPopupOpen, which makes HasTimeMasterPass hold the next season back until
 * OnHideDone lowers it. Claims go through DataMasterPass one tier at a time; goods with an icon
 * fly to the top bar, while catalogue items queue in reveals for RevealNext to show one by one.
 * isClosing and isAsking keep a tap from starting a second exit or store question over one under
 * way.
 */
#include "game/features/masterpass/PopupMasterPassReceive.h"

#include "game/core/AudioManager.h"
#include "game/data/Rewards.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/home/HomeUI.h"
#include "game/home/garage/UIUnlockCar.h"
#include "game/services/AdsManager.h"
#include "game/services/Offers.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kClaimSeconds = 1; ///< of real time, for the claimed goods to fly before the popup leaves

DataMasterPass& Pass() {
    return DataMasterPass::Instance();
}

} // namespace

void ItemPopupMasterPassReceive::Init(const MasterPassItem& data, bool isFree) {
    imageIcon.Init(data.ToReward());
    Set("free", isFree);
    objLock.SetActive(!isFree && !Pass().dataUser.isPurchase);
}

void PopupMasterPassReceive::Show() {
    DataMasterPass& pass = Pass();
    // Kept in memory until the claims save the season: a popup cut short by the game's end comes again.
    pass.dataUser.canShowReward = false;
    pass.isRewardPopupOpen = true;
    isClosing = isAsking = false;
    reveals.clear();
    txtSeason.SetNumber(pass.dataUser.season);
    BuildList(PassTrack::Free);
    BuildList(PassTrack::Purchase);
    btnPurchase.SetInteractable(!pass.dataUser.isPurchase);
    btnPurchase.Set("taken", pass.dataUser.isPurchase);
    PlayIn(Mask::Held);
}

bool PopupMasterPassReceive::CanClaim() const {
    const DataMasterPass& pass = Pass();
    // The premium list is filled even while the track is closed, so isPurchase has to be asked as
    // well; otherwise closing would wait for claims that grant nothing.
    return !pass.GetFreeCanReceive().empty() || (pass.dataUser.isPurchase && !pass.GetPurchaseCanReceive().empty());
}

void PopupMasterPassReceive::BuildList(PassTrack track) {
    const bool isFree = track == PassTrack::Free;
    const std::vector<MasterPassData> tiers = isFree ? Pass().GetFreeCanReceive() : Pass().GetPurchaseCanReceive();
    (isFree ? objClaimedAll : objClaimedAllPurChase).SetActive(tiers.empty());
    (isFree ? contentFree : contentPurchase).SetActive(!tiers.empty());
    if (tiers.empty()) return;
    List<ItemPopupMasterPassReceive>& cells = isFree ? itemsFree : itemsPurchase;
    // Cell i shows entry i of the unclaimed tiers, and ClaimTrack relies on that order to let a
    // reward fly from its own cell.
    cells.Resize(static_cast<int>(tiers.size()));
    for (size_t i = 0; i < tiers.size(); ++i) cells[static_cast<int>(i)].Init(tiers[i].Item(track), isFree);
}

void PopupMasterPassReceive::ClaimTrack(PassTrack track) {
    List<ItemPopupMasterPassReceive>& cells = track == PassTrack::Free ? itemsFree : itemsPurchase;
    // The list is taken once, before the first claim. Every claim shortens what the getters
    // return, so asking again inside the loop would shift the indices away from the cells.
    const std::vector<MasterPassData> tiers =
        track == PassTrack::Free ? Pass().GetFreeCanReceive() : Pass().GetPurchaseCanReceive();
    UIInfoUser& bar = Hub().Get<UIInfoUser>();
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (!Pass().Claim(tiers[i].level, track)) continue;
        const RewardItem reward = tiers[i].Item(track).ToReward();
        if (IsCatalogueItem(reward.type)) reveals.push_back(reward);
        // The reward is already granted here; without an icon or a cell to start from, it just
        // does not fly.
        if (IconOf(reward.type).empty() || static_cast<int>(i) >= cells.Count()) continue;
        bar.AnimationAddItem(reward.amount, cells[static_cast<int>(i)], reward.type);
    }
}

void PopupMasterPassReceive::OnClickClaim() {
    ClaimTrack(PassTrack::Free);
    if (Pass().dataUser.isPurchase) ClaimTrack(PassTrack::Purchase);
}

void PopupMasterPassReceive::OnClickClose() {
    if (!IsOpen() || isClosing || isAsking) return;
    isClosing = true;
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowForceAds(AddButton::masterpass_popupreceive_quit);
    if (!CanClaim()) return PlayOut(Mask::Held);
    Hub().ShowMaskBlock();
    OnClickClaim();
    AfterUnscaled(kClaimSeconds, [this] {
        Hub().HideMaskBlock();
        // The exit is handed on as the last step, so the popup stays until the last reveal has
        // closed. With nothing to reveal it leaves at once.
        RevealNext([this] { PlayOut(Mask::Held); });
    });
}

void PopupMasterPassReceive::OnClickBuy() {
    if (!IsOpen() || isClosing || isAsking || Pass().dataUser.isPurchase) return;
    AudioManager::Instance().Click();
    isAsking = true;
    const platform::Offer offer{
        .title = "Premium Pass",
        .description = "Every premium reward of this season at once, and of every season to come",
        .icon = "pass"};
    AskOffer(
        *this, offer, [this] { OnPremiumTaken(); }, [this] { isAsking = false; });
}

void PopupMasterPassReceive::OnPremiumTaken() {
    isAsking = false;
    if (Pass().dataUser.isPurchase) return;
    Pass().OpenPremium();
    btnPurchase.SetInteractable(false);
    btnPurchase.Set("taken", true);
    for (ItemPopupMasterPassReceive& cell : itemsPurchase) cell.HideLock();
    ClaimTrack(PassTrack::Purchase);
    // No step follows, because taking the offer leaves the popup open: the free rewards are still
    // there to be claimed on closing.
    RevealNext({});
}

// Takes one reward off the queue and passes `then` on to the call that follows when the unlock
// screen closes. With two cars queued it runs three times, and the third run finds the queue empty
// and calls `then`.
void PopupMasterPassReceive::RevealNext(Action then) {
    if (reveals.empty()) {
        if (then) then();
        return;
    }
    const RewardItem reward = reveals.front();
    reveals.erase(reveals.begin());
    UIManager& hub = Hub();
    hub.OpenUnlock(reward);
    // The next reveal waits a frame, so that it opens on a screen that has finished leaving.
    hub.Get<UIUnlockCar>().OnClosed(
        Guard([this, then = std::move(then)] { AfterUnscaled(0, [this, then] { RevealNext(then); }); }));
}

void PopupMasterPassReceive::OnHideDone() {
    // Lowered before the home screen is set up, so that a season check made from there is no
    // longer held back by this popup.
    Pass().isRewardPopupOpen = false;
    Hub().isShowReceiveMasterPass = false;
    HomeUI::Instance().SetUpUI(false);
}

} // namespace ribbon
