/*
 * Runs the daily discount's screen: the day's items, the row of step rewards and the bar that
 * counts the offers taken. Init fills it and must come before Show. When an item is taken, its
 * cell calls ShowPopupReward; after an offer, closing the popup leads to OnRewardItemDone, which
 * moves the bar and then has the reached cell claim its reward. The input mask is up while that
 * bar or the demonstration runs, and both chains take it down themselves.
 */
#include "game/features/dailydiscount/UIDailyDiscount.h"

#include <cmath>

#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/features/dailydiscount/UIPopupReward.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kSlideSeconds = 0.75f;
constexpr float kAfterSlide = 0.5f;    ///< seconds of real time from the bar's arrival to the claim
constexpr float kFollowSeconds = 0.1f; ///< for the row to follow the counter to an item's popup
constexpr int kFollowFrom = 5;         ///< the row follows the counter from this step
constexpr int kFollowTo = 10;          ///< up to this one
// The first opening's demonstration, in seconds of real time.
constexpr float kTutScroll = 0.5f;
constexpr float kTutFadeIn = 0.5f;
constexpr float kTutBeforeMove = 0.25f;
constexpr float kTutMove = 1;
// 2.25 - 0.25 - 1 leaves a hold of 1 second.
constexpr float kTutHold = 2.25f - kTutBeforeMove - kTutMove; ///< from the end of the move to the fade out
constexpr float kTutFadeOut = 0.4f;
constexpr float kTutBeforeBack = 0.3f;
constexpr float kTutScale = 5;

DataDailyDiscount& Discount() {
    return DataDailyDiscount::Instance();
}

} // namespace

void UIDailyDiscount::ShowTest() {
    Init();
    Show();
}

void UIDailyDiscount::Init() {
    DataDailyDiscount& discount = Discount();
    txtDayPurchase.SetNumber(discount.DataUser.currentDayPurchase);
    // Before SetItem, whose cells look up what was taken today. The purchase count above belongs
    // to the cycle, so a renewal does not change it.
    discount.RenewDay();
    SetReward();
    SetItem();
    slideReward.SetValue(StepShare(discount.DataUser.currentStep));
}

void UIDailyDiscount::SetReward() {
    const std::vector<DataRewardDailyDiscount>& rewards = Discount().DataRewardConfig;
    listItemReward.Resize(static_cast<int>(rewards.size()));
    for (size_t i = 0; i < rewards.size(); ++i) listItemReward[static_cast<int>(i)].Init(rewards[i]);
    // The demonstration shows the last reward of the row; an empty row has none to take.
    if (!rewards.empty()) objRewardTut.Init(rewards.back().rewardItem, false);
}

void UIDailyDiscount::SetItem() {
    const std::vector<DataItemDailyDiscount>& items = Discount().DataItemConfig;
    listItemDailyDiscount.Resize(static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) listItemDailyDiscount[static_cast<int>(i)].Init(items[i]);
}

// Step 7 of 14 gives 0.5. The lower bound of 1 keeps a count of zero from being divided by.
float UIDailyDiscount::StepShare(int step) const {
    return static_cast<float>(step) / static_cast<float>(std::max(1, Discount().countReward));
}

void UIDailyDiscount::Show() {
    canvasTut.SetActive(false);
    PlayIn(Mask::Held);
    // If the countdown ends with the screen open, the items renew in place and the countdown
    // starts over. The step rewards are left alone, as a new day does not change them.
    timer.StartCountDown([this] {
        // Stamped with the new day, so that the next opening today renews nothing more.
        if (Discount().RenewDay()) SetItem();
        timer.StartCountDown();
    });
    MoveContent(StepShare(Discount().DataUser.currentStep), 0, {});
    FirebaseCtrl::Instance().LogEventDailyDiscount(DataLevelManager::Instance().level, ActionDailyDiscount::open);
}

void UIDailyDiscount::OnShowDone() {
    if (!Discount().DataUser.isFirstOpen) RunDemonstration();
}

void UIDailyDiscount::RunDemonstration() {
    Hub().ShowMaskBlock();
    MoveContent(1, kTutScroll, {});
    // The start values are set anew, since a new cycle can run this again on the same widgets.
    canvasTut.SetAlpha(0);
    objRewardTut.SetScale(1);
    objRewardTut.Set("travel", 0.f);
    canvasTut.SetActive(true);
    // Lasts 0.5 + 0.25 + 1 + 1 + 0.4 + 0.3 = 3.45 seconds, with the growth and the travel side by
    // side, before the row scrolls back.
    demonstration = Animate(FadeTo(canvasTut, 1, kTutFadeIn))
                        .Then(Pause(kTutBeforeMove))
                        .Then(ScaleTo(objRewardTut, kTutScale, kTutMove))
                        .With(Between(0.f, 1.f, kTutMove, [this](float travel) { objRewardTut.Set("travel", travel); }))
                        .Then(Pause(kTutHold))
                        .Then(FadeTo(canvasTut, 0, kTutFadeOut))
                        .Then(Pause(kTutBeforeBack))
                        .Unscaled()
                        .OnComplete([this] {
                            canvasTut.SetActive(false);
                            MoveContent(0, kTutScroll, [this] {
                                // Set only once the row is back, so a demonstration cut short by
                                // quitting plays again next time.
                                Discount().DataUser.isFirstOpen = true;
                                Hub().HideMaskBlock();
                                Discount().SaveData();
                            });
                        });
}

void UIDailyDiscount::Hide() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    PlayOut(Mask::Held);
}

void UIDailyDiscount::OnHideDone() {
    timer.StopCountDown();
}

void UIDailyDiscount::ShowPopupReward(const std::vector<RewardItem>& data, DiscountCurrency currency) {
    Action onHide;
    // Only an offer raises the step, so after an ad the bar has nothing to do.
    if (currency == DiscountCurrency::Offer) onHide = [this] { OnRewardItemDone(); };
    // Already counts the item just taken, which its cell recorded before this call.
    const int step = Discount().DataUser.currentStep;
    if (step >= kFollowFrom && step <= kFollowTo) MoveContent(StepShare(step), kFollowSeconds, {});
    UIPopupReward& popup = Hub().Get<UIPopupReward>();
    popup.Init(data);
    popup.Show(std::move(onHide));
}

void UIDailyDiscount::OnRewardItemDone() {
    DataDailyDiscount& discount = Discount();
    txtDayPurchase.SetNumber(discount.DataUser.currentDayPurchase);
    const DataRewardDailyDiscount* due = discount.RewardDue();
    // Past the last step, or with its reward claimed already, the bar stays full and nothing more is paid.
    if (!due) return;
    ItemRewardDailyDiscount* cell = nullptr;
    for (ItemRewardDailyDiscount& each : listItemReward)
        if (each.Data().index == due->index) cell = &each;
    // Without a matching cell it ends before the mask goes up, as nothing would take the mask down
    // again.
    if (!cell) return;
    Hub().ShowMaskBlock();
    // 0.75 seconds for the bar and 0.5 of pause put the claim 1.25 seconds after this point.
    MoveSlide(StepShare(discount.DataUser.currentStep), [this, cell] {
        cell->SetUiStep();
        cell->CheckUIReceived();
        AfterUnscaled(kAfterSlide, [cell] {
            // Down before the claim, which puts up a mask of its own when the goods fly.
            Hub().HideMaskBlock();
            cell->OnClickClaim();
        });
    });
}

void UIDailyDiscount::MoveSlide(float target, Action onDone) {
    slide.Stop();
    const auto arrive = [this, target, onDone = std::move(onDone)] {
        // Setting the exact target lets the equality test below hold for a later call with the
        // same share.
        slideReward.SetValue(target);
        if (onDone) onDone();
    };
    if (slideReward.GetValue() == target) return arrive();
    slide = Animate(SlideTo(slideReward, target, kSlideSeconds)).OnComplete(arrive);
}

// `scroll` holds the share last arrived at, not the place during a move. With 14 cells, step 5
// gives 5 / 14 * 13 = 4.64 and reveals cell 5, counted from 0. A time of 0 or a share already
// reached calls `onDone` at once; otherwise it waits for `time`.
void UIDailyDiscount::MoveContent(float target, float time, Action onDone) {
    content.Stop();
    const int last = listItemReward.Count() - 1;
    const auto arrive = [this, target, onDone = std::move(onDone)] {
        scroll = target;
        if (onDone) onDone();
    };
    // An empty row has nothing to reveal, but `onDone` must still run: the demonstration takes its
    // mask down there.
    if (last < 0) return arrive();
    // The view knows where each cell lies: it is asked for the cell at that share of the row.
    listItemReward.Reveal(static_cast<int>(std::lround(Clamp01(target) * static_cast<float>(last))), time);
    if (scroll == target || time <= 0) return arrive();
    content = AfterUnscaled(time, arrive);
}

} // namespace ribbon
