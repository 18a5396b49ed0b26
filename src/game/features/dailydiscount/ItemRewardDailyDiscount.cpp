/*
 * Shows one step reward and pays it out when the screen calls OnClickClaim. The claim is recorded
 * first; then the icon shrinks and gives way to the claimed mark, while the goods are granted and
 * shown by a reveal or a flight to the top bar.
 */
#include "game/features/dailydiscount/ItemRewardDailyDiscount.h"

#include "game/data/Rewards.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kTurnSeconds = 0.3f; ///< for the icon to go and the claimed mark to come

} // namespace

void ItemRewardDailyDiscount::Init(const DataRewardDailyDiscount& data) {
    _data = data;
    txtStep.SetNumber(data.step);
    imageIcon.Init(data.rewardItem, data.rewardItem.type != Goods::car);
    // A claim shrinks the icon, so a cell that is filled again is put back to full size.
    imageIcon.SetScale(1);
    SetUiStep();
    CheckUIReceived();
    btnClaim.SetInteractable(false);
}

bool ItemRewardDailyDiscount::IsReceived() const {
    return DataDailyDiscount::Instance().IsRewardReceived(_data.index);
}

void ItemRewardDailyDiscount::SetUiStep() {
    // With the counter at 3, the cells for steps 1 to 3 show as reached and the one for step 4
    // does not.
    const bool isReached = DataDailyDiscount::Instance().DataUser.currentStep >= _data.step;
    objStepEnable.SetActive(isReached);
    objStepDisable.SetActive(!isReached);
}

void ItemRewardDailyDiscount::CheckUIReceived() {
    const bool isReceived = IsReceived();
    imageIcon.SetActive(!isReceived);
    objClaimed.SetActive(isReceived);
    objClaimed.SetScale(1);
}

void ItemRewardDailyDiscount::OnClickClaim() {
    // Recorded before anything is granted, so a second call ends here and pays nothing.
    if (!DataDailyDiscount::Instance().ClaimReward(_data.index)) return;
    Animate(ScaleTo(imageIcon, 0, kTurnSeconds)).OnComplete([this] {
        imageIcon.SetActive(false);
        imageIcon.SetScale(1);
        objClaimed.SetScale(0);
        objClaimed.SetActive(true);
        Animate(ScaleTo(objClaimed, 1, kTurnSeconds));
    });
    const RewardItem given = GrantReward(_data.rewardItem);
    UIManager& hub = Hub();
    if (given.type == Goods::car) return hub.OpenUnlockCar(given.idCar, 0);
    if (given.type == Goods::skin) return hub.OpenUnlockSkin(given.amount);
    // Goods without an icon have nothing to fly. This must leave before the mask goes up, as the
    // flight's callback is what takes it down.
    if (IconOf(given.type).empty()) return;
    hub.ShowMaskBlock();
    hub.Get<UIInfoUser>().AnimationAddItem(given.amount, imageIcon, given.type, 1, -1, [] { Hub().HideMaskBlock(); });
}

} // namespace ribbon
