/*
 * Shows the daily deal's bundles and turns taps into takes. What has been taken is kept in
 * DailyDealManager; the widgets are set from it when the shop opens and again after a take. An ad
 * bundle goes from its button through a rewarded ad to Collect, while the free one goes there
 * directly, and the manager has the last word on whether anything is paid.
 */
#include "game/features/shop/DailyDealUI.h"

#include "game/core/AudioManager.h"
#include "game/features/shop/DailyDealManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

DailyDealManager& Deal() {
    return DailyDealManager::Instance();
}

} // namespace

void DailyDealBundle::Init(int index) {
    const std::vector<RewardItem>& goods = Deal().dataSupply.at(index);
    items.Resize(static_cast<int>(goods.size()));
    for (int i = 0; i < items.Count(); ++i) items[i].Show(goods[i]);
    const bool isFree = index == DailyDealManager::kFreeBundle;
    // Both claim buttons go on for the free bundle here. CheckActiveButtonFree then leaves at most
    // one of them, so it has to run before the bundle looks right.
    btnCollect.SetActive(!isFree);
    btnClaimActive.SetActive(isFree);
    btnClaimDisable.SetActive(isFree);
}

void DailyDealBundle::ShowTaken(bool isTaken) {
    objCollected.SetActive(isTaken);
    animItem.SetActiveStatus(!isTaken);
    // The free bundle's claim buttons are left alone, since they depend on the other bundles too;
    // CheckActiveButtonFree sets them.
    btnCollect.SetActive(!isTaken && Index() != DailyDealManager::kFreeBundle);
}

DailyDealUI::DailyDealUI(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    bundles.Resize(DailyDealManager::kBundles);
    for (int i = 0; i < bundles.Count(); ++i) {
        DailyDealBundle& bundle = bundles[i];
        bundle.Init(i);
        bundle.btnCollect.OnClick([this, i] { CollectBtn(i); });
        bundle.btnClaimActive.OnClick([this] { CollectFreeBtn(); });
        bundle.btnClaimDisable.OnClick([] { AudioManager::Instance().Click(); });
    }
}

void DailyDealUI::Init() {
    for (DailyDealBundle& bundle : bundles) bundle.ShowTaken(Deal().IsTaken(bundle.Index()));
    CheckActiveButtonFree();
}

void DailyDealUI::CollectBtn(int index) {
    AudioManager::Instance().Click();
    // Turned away before the ad, so that nobody watches one for a bundle already taken. The free
    // bundle is refused as well: it cannot be had for an ad.
    if (index < 0 || index >= DailyDealManager::kFreeBundle || Deal().IsTaken(index)) return;
    AdsManager::Instance().ShowReward(*this, [this, index] { Collect(index); });
}

void DailyDealUI::CollectFreeBtn() {
    AudioManager::Instance().Click();
    if (Deal().CheckFreeAvailable()) Collect(DailyDealManager::kFreeBundle);
}

void DailyDealUI::Collect(int index) {
    // The goods are paid inside the manager's Collect; what follows is display. The answer matters
    // because an ad's callback comes later than the check in CollectBtn.
    if (!Deal().Collect(index)) return;
    DailyDealBundle& bundle = bundles[index];
    UIInfoUser& bar = Hub().Get<UIInfoUser>();
    for (const RewardItem& goods : Deal().dataSupply[index])
        bar.AnimationAddItem(goods.amount, bundle.Picture(), goods.type);
    bundle.ShowTaken(true);
    CheckActiveButtonFree();
}

void DailyDealUI::CheckActiveButtonFree() {
    DailyDealBundle& free = bundles[DailyDealManager::kFreeBundle];
    const bool isClaimable = Deal().CheckFreeAvailable();
    const bool isTaken = Deal().IsTaken(DailyDealManager::kFreeBundle);
    free.btnClaimActive.SetActive(isClaimable);
    // With two ad bundles taken the disabled button shows, with all three the active one, and once
    // the free bundle is taken neither.
    free.btnClaimDisable.SetActive(!isClaimable && !isTaken);
    // The pips fill from the first, whichever bundles were taken.
    int taken = 0;
    // There are three pips, so this counts bundles 0 to 2 and leaves the free one out. With 0 and
    // 2 taken, pips 0 and 1 light up.
    for (int i = 0; i < objCount.Count(); ++i) taken += Deal().IsTaken(i) ? 1 : 0;
    for (int i = 0; i < objCount.Count(); ++i) objCount[i].SetActive(i < taken);
    txtHint.SetText(Deal().CheckAvailable() ? "WATCH 3 ADS, THEN TAKE THE CHEST FOR FREE"
                                            : "ALL TAKEN! NEW BUNDLES TOMORROW");
}

} // namespace ribbon
