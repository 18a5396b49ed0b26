#include "game/features/masterpass/UIMasterPass.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/masterpass/PopupNextLevel.h"
#include "game/features/masterpass/PopupPurchase.h"
#include "game/home/HomeUI.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

// Seconds of real time.
constexpr float kBeforeScroll = 0.2f;       ///< from the entrance to the glide to the present tier
constexpr float kScrollToTier = 0.5f;       ///< of that glide
constexpr float kBeforeSweep = 0.5f;        ///< from a season's first entrance to the sweep over all its rewards
constexpr float kSweep = 3;                 ///< of that sweep, from the first tier to the last
constexpr float kScrollToBought = 0.2f;     ///< to a tier just bought
constexpr float kBuyPulse[] = {0.2f, 0.1f}; ///< the buy button's swell as each coin lands, and its return
constexpr float kBuySwell = 1.2f;

DateTime FirstOfNextMonth(DateTime now) {
    return now.Month() == 12 ? DateTime(now.Year() + 1, 1, 1) : DateTime(now.Year(), now.Month() + 1, 1);
}

} // namespace

UIMasterPass::UIMasterPass() : AnimatedScreen("UIMasterPass") {
    objTimeOut.SetActive(false);
}

void UIMasterPass::Show(bool /*isShowManual*/) {
    Fill();
    PlayIn(Mask::Held);
}

void UIMasterPass::Fill() {
    DataMasterPass& pass = DataMasterPass::Instance();
    // The clock first: asking may end the season or begin the next, and the rows must show what it decided. A season
    // that ends at this question, in a month after its first, gives way to the next at the second.
    isRunning = pass.HasTimeMasterPass() || pass.HasTimeMasterPass();
    txtSeason.SetNumber(pass.dataUser.season);
    FillExperience();
    itemMasterPass.Resize(DataMasterPass::countItem);
    for (const MasterPassData& tier : pass.dataConfig) RowOf(tier.level).Init(tier);
    const bool isOpen = pass.dataUser.isPurchase;
    btnPurchase.SetActive(!isOpen);
    objPremiumOpen.SetActive(isOpen);
    if (!isRunning) return ShowTimeOut();
    timerRemaining.Init(pass.dataUser.endDate, [this] { ShowTimeOut(); });
    objTimeOut.SetActive(false);
    contentMasterPass.SetActive(true);
    // A season's first opening sweeps up from its first tier; later ones come down from the top.
    MoveScroll(pass.dataUser.isFristOpenedSeason ? DataMasterPass::countItem : 1, 0);
}

void UIMasterPass::FillExperience() {
    const DataMasterPass& pass = DataMasterPass::Instance();
    const int tier = pass.dataUser.currentLevel;
    const int need = pass.XPNeeded();
    if (tier >= DataMasterPass::countItem) {
        txtNextLevel.SetNumber(DataMasterPass::countItem);
        txtProgressXp.SetText(fmt::format("{}/{}", need, need));
        slideXp.SetValue(1);
        return;
    }
    txtNextLevel.SetNumber(tier + 1);
    txtProgressXp.SetText(fmt::format("{}/{}", pass.dataUser.currentXP, need));
    slideXp.SetValue(static_cast<float>(pass.dataUser.currentXP) / static_cast<float>(std::max(1, need)));
}

void UIMasterPass::ShowTimeOut() {
    isRunning = false;
    timerRemaining.Stop("ENDED");
    contentMasterPass.SetActive(false);
    objTimeOut.SetActive(true);
    // Rewards of the season that ended hold the next one back until home has handed them out.
    const bool isWaiting = DataMasterPass::Instance().AreSeasonRewardsDue();
    objTimeOut.Set("rewardsDue", isWaiting);
    timerTimeOut.Init(FirstOfNextMonth(DataMasterPass::GetDateNow()), [this] { OnTimeOut(); });
}

void UIMasterPass::OnTimeOut() {
    if (!IsOpen()) return;
    Fill();
    if (isRunning) OnShowDone();
}

void UIMasterPass::OnShowDone() {
    if (!isRunning) return;
    DataMasterPass& pass = DataMasterPass::Instance();
    UIManager& hub = Hub();
    hub.ShowMaskBlock();
    if (pass.dataUser.isFristOpenedSeason) {
        AfterUnscaled(kBeforeScroll, [this] {
            MoveScroll(std::max(1, DataMasterPass::Instance().dataUser.currentLevel), kScrollToTier);
            AfterUnscaled(kScrollToTier, [] { Hub().HideMaskBlock(); });
        });
        return;
    }
    AfterUnscaled(kBeforeSweep, [this] {
        DataMasterPass& pass = DataMasterPass::Instance();
        pass.dataUser.isFristOpenedSeason = true;
        pass.SaveData();
        MoveScroll(DataMasterPass::countItem, kSweep);
        AfterUnscaled(kSweep, [] { Hub().HideMaskBlock(); });
    });
}

void UIMasterPass::MoveScroll(int tier, float seconds) {
    itemMasterPass.Reveal(DataMasterPass::countItem - std::clamp(tier, 1, DataMasterPass::countItem), seconds);
}

void UIMasterPass::ShowPopupNextLevel(UIItemMasterPass& row) {
    DataMasterPass& pass = DataMasterPass::Instance();
    if (!IsOpen() || pass.dataUser.currentLevel >= DataMasterPass::countItem) return;
    // Priced now, from the experience as it stands, not as it stood when the rows were filled.
    const int price = pass.NextTierPrice();
    if (DataUserManager::Instance().data.cash < price) return Hub().OpenNotEnoughCash();
    Hub().Get<PopupNextLevel>().Show(pass.dataUser.currentLevel, price,
                                     [this, row = Ref<Widget>(row)] { BuyNextLevel(row); });
}

void UIMasterPass::BuyNextLevel(const Ref<Widget>& pressed) {
    DataMasterPass& pass = DataMasterPass::Instance();
    const int price = pass.NextTierPrice();
    // The cash and the tier change in one frame, and so are stored together.
    if (!pressed || !pass.BuyNextTier()) return;
    auto& row = static_cast<UIItemMasterPass&>(*pressed);
    row.BuyButton().SetActive(false);
    UIManager& hub = Hub();
    hub.ShowMaskBlock();
    Widget& badge = row.RectBuyXp();
    hub.Get<UIInfoUser>().AnimationUseItemActionDone(
        price, badge, Goods::cash, 1,
        [this] {
            Hub().HideMaskBlock();
            OnBuyNextLevel();
        },
        [&badge] {
            badge.StopTasks();
            badge.Animate(ScaleTo(badge, kBuySwell, kBuyPulse[0])).Then(ScaleTo(badge, 1, kBuyPulse[1])).Unscaled();
        });
}

void UIMasterPass::OnBuyNextLevel() {
    // Every row shows the price of the tier after the new one, and the rows around it change their look.
    for (UIItemMasterPass& row : itemMasterPass) row.ReInit();
    FillExperience();
    MoveScroll(DataMasterPass::Instance().dataUser.currentLevel, kScrollToBought);
}

void UIMasterPass::ShowPopupPurchase() {
    if (!IsOpen()) return;
    Hub().Get<PopupPurchase>().Show();
}

void UIMasterPass::OnPurchaseDone() {
    for (UIItemMasterPass& row : itemMasterPass) row.ReInitPurchase();
    const bool isOpen = DataMasterPass::Instance().dataUser.isPurchase;
    btnPurchase.SetActive(!isOpen);
    objPremiumOpen.SetActive(isOpen);
}

void UIMasterPass::OnClickBack() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    PlayOut(Mask::Held);
    HomeUI::Instance().NotiMasterPass();
    AdsManager::Instance().ShowForceAds(AddButton::masterpass_quit);
}

void UIMasterPass::OnHideDone() {
    HomeUI::Instance().Appear();
}

} // namespace ribbon
