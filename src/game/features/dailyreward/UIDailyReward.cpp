/*
 * Shows the seven login days and takes today's reward. Init draws each cell from the calendar's
 * streak and plays the popup in, which becomes interactable in OnShowDone. The claim button and a
 * touched cell both lead to GetRW, which claims through the calendar and flies the goods to the
 * top bar. The popup then closes itself after a pause, except when a car is paid: the reveal opens
 * over it, and the claim button closes it.
 */
#include "game/features/dailyreward/UIDailyReward.h"

#include <fmt/format.h>

#include "game/cars/RenderCar.h"
#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/Rewards.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kCloseAfterPay = 1.7f; ///< seconds of game time from a paid claim to the popup's exit

DataDailyRWManager& Calendar() {
    return DataDailyRWManager::Instance();
}

} // namespace

ItemDailyRewardUI::ItemDailyRewardUI(Widget& parent, std::string name) : Widget(parent, std::move(name)) {}

void ItemDailyRewardUI::Init(int day, const DailyRewardCell& cell, const DataDailyReward& streak) {
    id = day;
    txtDay.SetText(fmt::format("DAY {}", day + 1));
    objCanCollect.SetActive(false);
    objCollected.SetActive(false);
    const bool isCar = cell.goods == Goods::car;
    // Reads the same count as ClaimToday, so the cell shows the car only while a claim would give
    // it.
    const bool carLeft = isCar && DataDailyRWManager::CountCar() > 0;
    objCarGift.SetActive(carLeft);
    objGift.SetActive(isCar && !carLeft);
    imgIcon.SetActive(!isCar);
    txtValue.SetActive(!isCar);
    if (carLeft) {
        const int idCar = DataDailyRWManager::idCarRW;
        RenderCar::Instance().CarRender(imgCar, idCar, 0, 0, 0);
        txtNameCar.SetText(CarDataBaseManager::Instance().Get(idCar).nameObj);
    } else if (isCar) {
        const DailyRewardConfig& config = Calendar().config;
        txtValue1.SetText(RewardAmountText({.type = Goods::cash, .amount = config.value_1}));
        txtValue2.SetText(RewardAmountText({.type = Goods::exp_car, .amount = config.value_2}));
    } else {
        const RewardItem reward{.type = cell.goods, .amount = cell.value};
        imgIcon.SetSource(RewardPicture(reward));
        txtValue.SetText(RewardAmountText(reward));
    }

    // With the streak at index 3, days 0 to 2 show as collected, day 3 goes by its claim state,
    // and days 4 to 6 show neither mark. Days other than today still get isCollect set, which
    // makes GetRW refuse them.
    if (day == streak.countCollect) {
        isCollect = streak.isCollect;
        objCollected.SetActive(isCollect);
        objCanCollect.SetActive(!isCollect);
    } else {
        isCollect = true;
        objCollected.SetActive(day < streak.countCollect);
    }
    Set("today", day == streak.countCollect);
}

void ItemDailyRewardUI::ShowCollected() {
    isCollect = true;
    objCanCollect.SetActive(false);
    objCollected.SetActive(true);
}

void ItemDailyRewardUI::ClickMe() {
    Hub().Get<UIDailyReward>().GetRW(id);
}

UIDailyReward::UIDailyReward() : AnimatedScreen("UIDailyReward") {}

void UIDailyReward::Init() {
    // A close still pending from an earlier claim would shut the popup that is now opening.
    closing.Stop();
    AudioManager::Instance().GoShop();
    const DataDailyRWManager& calendar = Calendar();
    for (int day = 0; day < DataDailyRWManager::kDays; ++day) {
        itemDailyRewards[day].Init(day, calendar.config.cells.at(day), calendar.data);
    }
    txtClaim.SetText(calendar.data.isCollect ? "CONTINUE" : "CLAIM");
    SetInteractable(false);
    PlayIn(Mask::Held);
}

void UIDailyReward::OnShowDone() {
    SetInteractable(true);
}

void UIDailyReward::OnHideDone() {
    // Waits until the popup has gone, so the car stays in its cell while the exit plays.
    RenderCar::Instance().RemoveCarRender();
}

void UIDailyReward::CloseBTN() {
    if (!IsOpen()) return;
    if (Calendar().data.isCollect) return Close();
    GetRW(Calendar().data.countCollect);
}

void UIDailyReward::GetRW(int day) {
    ItemDailyRewardUI& cell = itemDailyRewards[day];
    // ClaimToday takes no day and pays today's cell, so this flag is what keeps a touch on another
    // day from claiming today's reward.
    if (cell.isCollect || !IsOpen()) return;
    AudioManager::Instance().Click();
    cell.ShowCollected();
    UIManager& hub = Hub();
    hub.ShowMaskBlock();
    const std::vector<RewardItem> paid = Calendar().ClaimToday();
    txtClaim.SetText("CONTINUE");
    // Empty when the calendar has already marked the day as claimed; nothing flies then, so the
    // mask goes at once.
    if (paid.empty()) return hub.HideMaskBlock();
    if (paid.front().type == Goods::car) {
        // The reveal celebrates the car over the calendar, which the claim button then closes.
        hub.HideMaskBlock();
        return hub.OpenUnlockCar(paid.front().idCar);
    }
    UIInfoUser& bar = hub.Get<UIInfoUser>();
    if (paid.size() == 1) {
        bar.AnimationAddItem(paid[0].amount, cell, paid[0].type);
    } else {
        // The last day's cash and experience, each from its own amount.
        bar.AnimationAddItem(paid[0].amount, cell.txtValue1, paid[0].type);
        bar.AnimationAddItem(paid[1].amount, cell.txtValue2, paid[1].type);
    }
    // The mask raised above stays up through the pause and comes down only after Close has run.
    closing = After(kCloseAfterPay, [this] {
        Close();
        Hub().HideMaskBlock();
    });
}

void UIDailyReward::Close() {
    if (!IsOpen()) return;
    closing.Stop();
    PlayOut(Mask::Held);
    AudioManager::Instance().BackFromShop();
    Hub().OpenManiMenu();
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Daily_off);
}

} // namespace ribbon
