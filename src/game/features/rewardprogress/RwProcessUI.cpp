/*
 * Plays the reward bar's screen as a chain of timed stages. Appear books at most one step, the end
 * of the entrance starts the fill, and the fill leads either to the exit or to the box, its reward
 * and the buttons. Showing a reward pays nothing: the buttons take or decline it through
 * DataRwProcessManager, which moves the bar on. The exits go through Leave, which informs the hub,
 * except after a won car, whose reveal takes over.
 */
#include "game/features/rewardprogress/RwProcessUI.h"

#include <fmt/format.h>

#include "game/cars/RenderCar.h"
#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/Rewards.h"
#include "game/features/rewardprogress/DataRwProcessManager.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kFillSeconds = 0.4f;
constexpr float kLeaveAfterStep = 0.75f; ///< seconds from a step that did not fill the bar to the exit
constexpr float kBoxShakes = 0.85f;      ///< seconds the closed box shakes before it bursts
constexpr float kChoiceDelay = 0.5f;     ///< from the burst to the buttons
constexpr float kLeaveAfterCash = 1.9f;  ///< for the cash to land
constexpr float kLeaveAfterBooster = 1;  ///< for nitro or shield to land

constexpr const char* kGetFree = "GET IT FREE";
constexpr const char* kGetDouble = "GET X2";
constexpr const char* kNoThanks = "No, Thanks";

DataRwProcessManager& Bar() {
    return DataRwProcessManager::Instance();
}

} // namespace

RwProcessUI::RwProcessUI() : AnimatedScreen("RwProcessUI") {}

void RwProcessUI::Appear() {
    StopTasks();
    objRewardItem.SetActive(false);
    objRewardCar.SetActive(false);
    objButtons.SetActive(false);
    objSlider.SetActive(true);
    boxOpen.SetActive(false);
    particleOpen.SetActive(false);
    AudioManager::Instance().Goods();
    // A full bar that was left before its reward was taken opens on that reward again, without a step.
    const bool wasFull = Bar().IsFull();
    // AddValue saves the step before it is animated, so closing during the fill does not lose it.
    // Further steps that are due wait for later showings.
    if (!wasFull && Bar().StepsDue() > 0) Bar().AddValue();
    const float steps = Bar().dataRWProcess.curValue;
    ShowBar(wasFull ? steps : steps - 1);
    // Input stays off until OpenBox has brought up the buttons.
    SetInteractable(false);
    PlayIn(Mask::Held);
}

void RwProcessUI::OnShowDone() {
    RunProcess();
}

void RwProcessUI::OnHideDone() {
    // An active car group means that ShowReward started a car render, which has to be removed.
    if (objRewardCar.IsActive()) RenderCar::Instance().RemoveCarRender();
}

void RwProcessUI::ShowBar(float steps) {
    imgRw.SetValue(steps / DataRwProcessManager::kSteps);
    // Multiplies before dividing, so 2.5 steps give 50%; an empty bar reads 00%.
    txtCurProcess.SetText(fmt::format("{:02}%", static_cast<int>(steps * 100 / DataRwProcessManager::kSteps)));
}

void RwProcessUI::RunProcess() {
    const float to = Bar().dataRWProcess.curValue;
    // Turns the slider's share back into steps: on the way to 3, a slider at 0.4 starts from 2. A
    // bar that was full already stands at 5, and the minimum takes 4, so its last step is played
    // again before the box opens.
    const float from = std::max(0.f, std::min(to - 1, imgRw.GetValue() * DataRwProcessManager::kSteps));
    filling =
        Animate(Between(from, to, kFillSeconds, [this](float steps) { ShowBar(steps); })).Unscaled().OnComplete([this] {
            if (Bar().IsFull()) return OpenBox();
            going = AfterUnscaled(kLeaveAfterStep, [this] { Disappear(); });
        });
}

void RwProcessUI::OpenBox() {
    objSlider.SetActive(false);
    boxOpen.SetActive(true);
    // Held through both timers below, 0.85 and then 0.5 seconds, and lowered just before the
    // buttons appear.
    UIManager::Instance().ShowMaskBlock();
    AfterUnscaled(kBoxShakes, [this] {
        AudioManager::Instance().Goods();
        particleOpen.SetActive(true);
        boxOpen.SetActive(false);
        ShowReward(Bar().Current());
        AfterUnscaled(kChoiceDelay, [this] {
            UIManager::Instance().HideMaskBlock();
            objButtons.SetActive(true);
            SetInteractable(true);
        });
    });
}

void RwProcessUI::ShowReward(const RwProcess& reward) {
    const bool isCar = reward.IsCar();
    objRewardItem.SetActive(!isCar);
    objRewardCar.SetActive(isCar);
    // The free label changes sides: for a car it is on the ad button, for goods on the button
    // without an ad.
    txtAds.SetText(isCar ? kGetFree : kGetDouble);
    txtNothank.SetText(isCar ? kNoThanks : kGetFree);
    if (!isCar) {
        const RewardItem item{.type = reward.GoodsKind(), .amount = reward.Amount()};
        imgRWActive.SetSource(RewardPicture(item));
        txtAmount.SetText(RewardAmountText(item));
        return;
    }
    const CarDataObject& car = CarDataBaseManager::Instance().Get(reward.Amount());
    // The car comes in its plain paint on the plain wheels: the prize is the car, not how it may be dressed later.
    RenderCar::Instance().CarRender(imgCar, reward.Amount(), 0, 0, 0);
    txtNameCar.SetText(car.nameObj);
    txtMaxSpeed.SetText(fmt::format("UP TO <size=96>{0}</size> KPM", static_cast<int>(car.TopStat(StatLine::Speed))));
    slideNext.SetValue(1);
    // Starts with the reward, half a second before the buttons. BtnNoAds ignores calls while they
    // are hidden, so the countdown has to outlast that delay, as its 11 seconds do.
    _tweenCountDown =
        Animate(Between(
                    1.f, 0.f, kCarCountdown, [this](float left) { slideNext.SetValue(left); }, Ease::Linear))
            .Unscaled()
            .OnComplete([this] { BtnNoAds(); });
}

void RwProcessUI::StopCountDown() {
    _tweenCountDown.Stop();
    slideNext.SetValue(0);
}

void RwProcessUI::BtnNoAds() {
    // Also entered by the countdown when it runs out. Once a choice has hidden the buttons, a
    // further call does nothing.
    if (!IsOpen() || !objButtons.IsActive()) return;
    AudioManager::Instance().Click();
    _tweenCountDown.Stop();
    SetInteractable(false);
    objButtons.SetActive(false);
    if (Bar().Current().IsCar()) {
        Bar().Decline();
        return Disappear1();
    }
    if (const std::optional<RewardItem> paid = Bar().TakeGoods(false)) PayGoods(*paid);
}

void RwProcessUI::BtnAds() {
    if (!IsOpen() || !objButtons.IsActive()) return;
    AudioManager::Instance().Click();
    // Otherwise the countdown could run out during the ad and decline the car being earned.
    StopCountDown();
    AdsManager::Instance().ShowReward(*this, [this] {
        // Time has passed since the press, so the screen may have closed or the reward may be
        // gone; both are tested again before anything is paid.
        if (!IsOpen() || !Bar().IsFull()) return;
        SetInteractable(false);
        objButtons.SetActive(false);
        FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, AdPosRw::reward_proccess);
        if (!Bar().Current().IsCar()) {
            if (const std::optional<RewardItem> paid = Bar().TakeGoods(true)) PayGoods(*paid);
            return;
        }
        // Read before TakeCar, which moves Current on to the next reward.
        const int idCar = Bar().Current().Amount();
        if (!Bar().TakeCar()) return;
        UIManager& hub = Hub();
        hub.OpenUnlockEndGame(idCar);
        hub.links.changeCarPlayer();
        DisAppear2();
    });
}

void RwProcessUI::PayGoods(const RewardItem& paid) {
    // The goods were credited in TakeGoods; this only shows them flying, and the exit waits 1.9
    // seconds for cash or 1 for a booster.
    Hub().Get<UIInfoUser>().AnimationAddItem(paid.amount, posFxMove, paid.type);
    Hub().ShowUIInfoUser();
    const float wait = paid.type == Goods::cash ? kLeaveAfterCash : kLeaveAfterBooster;
    going = After(wait, [this] { Disappear1(); });
}

void RwProcessUI::Disappear() {
    Leave(true);
}

void RwProcessUI::Disappear1() {
    Leave(false);
}

void RwProcessUI::Leave(bool mayOfferCar) {
    // A screen that is no longer open must not report to the hub again.
    if (!IsOpen()) return;
    PlayOut();
    Hub().LeaveGift(mayOfferCar);
}

void RwProcessUI::DisAppear2() {
    PlayOut();
}

} // namespace ribbon
