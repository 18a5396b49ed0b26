// The two gifts that races earn, the reward bar and the reward boxes: what is due after how many races, what a gift
// pays and when, and that a restart at any point neither loses a gift nor gives it twice.

#include <fmt/format.h>

#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/GameplayDataManager.h"
#include "game/features/rewardprogress/DataRwProcessManager.h"
#include "game/home/HomeFixture.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/raceflow/levelreward/UILevelRW.h"

namespace ribbon {
namespace {

class Gifts : public HomeFixture {
protected:
    /// After so many races, with the bar and the boxes as given.
    void StartAfter(int races, const std::string& bar, int setsOpened = 0) {
        Quit();
        stored["Level"] = int64_t{races + 1};
        stored["data_rw_process"] = bar;
        stored["data_gameplay"] = R"({"CountLevelRW": )" + std::to_string(setsOpened) + "}";
        // Today's login reward is taken, so that home stays free.
        const int64_t today = DateTime(2030, 1, 15).Ticks();
        stored["data_daily_reward_new2"] =
            fmt::format(R"({{"FirstTime": {0}, "LastTime": {0}, "IsCollect": true}})", today);
        stored["DataMapSave"] = R"({"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})";
        Relaunch();
    }

    /// Launches again on what is stored, past the ad that greets a returning player, and waits on home.
    void Relaunch() {
        Quit();
        Launch();
        RunFor(1);
        if (IsShown("LocalAd/btnClose")) Tap("LocalAd/btnClose");
        WaitForTaps("HomeUI/btnPlay");
    }

    static DataRwProcessManager& Bar() { return DataRwProcessManager::Instance(); }
    static int SetsOpened() { return GameplayDataManager::Instance().data.countLevelRW; }
    static UILevelRW& Boxes() { return Hub().Get<UILevelRW>(); }

    /// Opens a box and waits until what it gave has landed. True when it was the prize, whose reveal is then closed,
    /// which closes the boxes too.
    bool OpenBox(int box, bool isFree) {
        const std::string at = "UILevelRW/itemBox[" + std::to_string(box) + "]/";
        Tap(at + (isFree ? "buttonFree" : "buttonAds"));
        if (!isFree) WatchAd();
        EXPECT_TRUE(RunUntil([&] { return IsShown(at + "claimed"); }));
        EXPECT_TRUE(RunUntil([] { return Boxes().IsInteractable(); }));
        if (!IsShown("UIUnlockCar")) return false;
        Tap("UIUnlockCar/btnClose");
        EXPECT_TRUE(RunUntil([] { return !Hub().IsShowing<UILevelRW>(); }));
        return true;
    }
};

TEST_F(Gifts, EachFinishedRaceEarnsOneStepOfTheBarAndEveryThirdASetOfBoxes) {
    struct Case {
        int races;
        const char* bar;
        int sets; ///< opened
        int steps;
        bool isBarDue;
        int setsDue;
    };
    const Case cases[] = {
        {0, "{}", 0, 0, false, 0},
        {2, "{}", 0, 2, true, 0},
        {3, R"({"CurValue": 3})", 0, 0, false, 1},
        {8, R"({"CurValue": 2, "CountRw": 1})", 2, 1, true, 0},
        {4, R"({"CurValue": 5})", 1, 0, true, 0},   // a full bar waits for its reward whatever the races say
        {40, R"({"CurValue": 9})", 0, 5, true, 13}, // a count out of range is read as none
        {2, R"({"CurValue": 1, "CountRw": 4})", 5, 0, false, 0}, // ahead of the races: nothing, and nothing taken away
    };
    for (const Case& c : cases) {
        StartAfter(c.races, c.bar, c.sets);
        EXPECT_EQ(Bar().StepsDue(), c.steps) << c.races << " " << c.bar;
        EXPECT_EQ(Bar().IsDue(), c.isBarDue) << c.races << " " << c.bar;
        EXPECT_EQ(UILevelRW::SetsDue(), c.setsDue) << c.races << " " << c.bar;
        EXPECT_EQ(IsShown("HomeUI/giftButtons/btnRewardProgress"), c.isBarDue) << c.races << " " << c.bar;
        EXPECT_EQ(IsShown("HomeUI/giftButtons/btnLevelReward"), c.setsDue > 0) << c.races << " " << c.bar;
    }
}

TEST_F(Gifts, AFullBarPaysItsRewardOnceAndNeverPassesFive) {
    StartAfter(20, R"({"IndexRW": 1, "CurValue": 4, "CountRw": 1})");
    for (int step = 0; step < 3; ++step) Bar().AddValue();
    EXPECT_EQ(Bar().dataRWProcess.curValue, DataRwProcessManager::kSteps);
    EXPECT_FALSE(Bar().TakeCar()) << "the second reward is cash";

    // Left full, the reward is still there after a restart, and the bar still does not pass five.
    Relaunch();
    ASSERT_TRUE(Bar().IsFull());
    Bar().AddValue();
    EXPECT_EQ(Bar().dataRWProcess.curValue, DataRwProcessManager::kSteps);
    const int cash = DataUserManager::Instance().data.cash;
    const std::optional<RewardItem> paid = Bar().TakeGoods(true);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->amount, 2 * Bar().RwProcesses()[1].Amount());
    EXPECT_FALSE(Bar().TakeGoods(true) || Bar().Decline());
    EXPECT_EQ(DataUserManager::Instance().data.cash, cash + paid->amount);
    Relaunch();
    EXPECT_EQ(Bar().dataRWProcess.curValue, 0);
    EXPECT_EQ(Bar().dataRWProcess.countRw, 2);
    EXPECT_EQ(DataUserManager::Instance().data.cash, cash + paid->amount);
}

TEST_F(Gifts, TheBarGoesThroughItsListOnceThenDrawsFromTheThirdRewardOn) {
    StartAfter(0, "{}");
    const int count = static_cast<int>(Bar().RwProcesses().size());
    ASSERT_TRUE(Bar().RwProcesses()[0].IsCar());
    EXPECT_EQ(Bar().RwProcesses()[0].Amount(), 2) << "the first reward is car 2";
    std::set<int> drawn;
    for (int reward = 1; reward < 200; ++reward) {
        Bar().GetNewRW();
        const int index = Bar().dataRWProcess.indexRW;
        if (reward < count) {
            EXPECT_EQ(index, reward);
        } else {
            EXPECT_GE(index, 2);
            drawn.insert(index);
        }
    }
    EXPECT_EQ(static_cast<int>(drawn.size()), count - 2);
}

TEST_F(Gifts, ACarOfTheBarBecomesThePlayersInItsOwnPaint) {
    StartAfter(5, R"({"CurValue": 5})");
    ASSERT_TRUE(Bar().TakeCar());
    EXPECT_FALSE(Bar().TakeCar());
    const CarDataBaseManager& cars = CarDataBaseManager::Instance();
    EXPECT_TRUE(cars.IsOwned(2));
    EXPECT_EQ(cars.data.indexSelectCar, 2);
    EXPECT_EQ(CarSkinDatabaseManager::Instance().data.indexSelectSkin, cars.Get(2).idSkinBasic);
    EXPECT_TRUE(DataUserManager::Instance().isReceiveCarAds);
    EXPECT_EQ(Bar().dataRWProcess.indexRW, 1);
}

TEST_F(Gifts, ASetOfBoxesCountsAsTakenWithItsFirstBoxsPayment) {
    StartAfter(6, "{}");
    ASSERT_EQ(UILevelRW::SetsDue(), 2);
    Tap("HomeUI/giftButtons/btnLevelReward");
    WaitForTaps("UILevelRW/itemBox[0]/buttonFree");
    EXPECT_FALSE(IsShown("HomeUI"));

    // Left before a box is opened, the set is still due.
    Relaunch();
    ASSERT_EQ(UILevelRW::SetsDue(), 2);
    Tap("HomeUI/giftButtons/btnLevelReward");
    WaitForTaps("UILevelRW/itemBox[1]/buttonFree");
    DoubleTap("UILevelRW/itemBox[1]/buttonFree");
    EXPECT_EQ(SetsOpened(), 1);
    EXPECT_EQ(Boxes().CountBox(), 2) << "a double tap opens one box";
    Relaunch();
    EXPECT_EQ(SetsOpened(), 1);
    EXPECT_EQ(UILevelRW::SetsDue(), 1);
}

TEST_F(Gifts, ThePrizeLiesInTheFirstBoxOfTheFirstTwoSetsAndElseInALaterOne) {
    StartAfter(30, "{}");
    CarSkinDatabaseManager& skins = CarSkinDatabaseManager::Instance();
    DataNeonManager& neon = DataNeonManager::Instance();
    for (int set = 1; set <= 5; ++set) {
        Boxes().Appear();
        WaitForTaps("UILevelRW/itemBox[0]/buttonFree");
        const Goods prize = Boxes().Prize();
        // The parity of the sets opened before picks paint or neon first.
        EXPECT_EQ(prize, set % 2 == 1 ? Goods::skin : Goods::neon) << set;
        const int id = Boxes().PrizeId();
        const auto isPrizeOwned = [&] { return prize == Goods::skin ? skins.IsOwned(id) : neon.IsOwned(id); };
        const int cash = DataUserManager::Instance().data.cash;
        // The rules count the boxes still closed, not which one is tapped.
        EXPECT_EQ(OpenBox(2, true), set <= 2) << set;
        EXPECT_EQ(isPrizeOwned(), set <= 2) << set;
        EXPECT_EQ(DataUserManager::Instance().data.cash, cash + (set <= 2 ? 0 : UILevelRW::kCash)) << set;
        if (set <= 2) continue;
        EXPECT_TRUE(IsShown("UILevelRW/itemBox[0]/buttonAds"));
        if (!OpenBox(0, false)) {
            EXPECT_TRUE(OpenBox(1, false)) << set << ": the last box holds what the second did not";
        }
        EXPECT_TRUE(isPrizeOwned()) << set;
        EXPECT_EQ(DataUserManager::Instance().data.cash, cash + UILevelRW::kCash * (Boxes().CountBox() == 0 ? 2 : 1));
    }
    EXPECT_EQ(SetsOpened(), 5);
}

TEST_F(Gifts, WithNoPrizeLeftThePrizeIsFiveHundredCash) {
    StartAfter(3, "{}");
    for (int id; (id = CarSkinDatabaseManager::Instance().GetIDRW()) != -1;)
        CarSkinDatabaseManager::Instance().Unlock(id);
    for (int id; (id = DataNeonManager::Instance().GetIDRW()) != -1;) DataNeonManager::Instance().Unlock(id);
    Tap("HomeUI/giftButtons/btnLevelReward");
    WaitForTaps("UILevelRW/itemBox[0]/buttonFree");
    EXPECT_EQ(Boxes().Prize(), Goods::cash);
    EXPECT_TRUE(IsShown("UILevelRW/imgCash"));
    const int cash = DataUserManager::Instance().data.cash;
    OpenBox(0, true);
    EXPECT_EQ(DataUserManager::Instance().data.cash, cash + UILevelRW::kPrizeCash);
    EXPECT_EQ(TextOf("UILevelRW/objGoods/goodsTxt"), "500");
    Tap("UILevelRW/close");
    // Exactly one screen is left: the garage.
    ASSERT_TRUE(RunUntil([] { return IsShown("GaraUIManager") && !IsShown("UILevelRW"); }));
    EXPECT_FALSE(IsShown("HomeUI"));
}

TEST_F(Gifts, TheButtonsStayOffTheSuggestionAndTheSpecialRuns) {
    StartAfter(6, "{}");
    ASSERT_TRUE(IsShown("HomeUI/giftButtons/btnLevelReward"));
    Home().AppearModeGame();
    EXPECT_FALSE(IsShown("HomeUI/giftButtons"));
    Hub().OpenGaragePlayGame();
    WaitForTaps("GaraUIManager/giftButtons/btnLevelReward");
    Hub().Get<GaraUIManager>().Close(true);
    ASSERT_TRUE(RunUntil([] { return !IsShown("GaraUIManager"); }));
    Hub().ShowBuyNewCar();
    ASSERT_TRUE(RunUntil([] { return IsShown("GaraUIManager"); }));
    EXPECT_FALSE(IsShown("GaraUIManager/giftButtons"));
}

} // namespace
} // namespace ribbon
