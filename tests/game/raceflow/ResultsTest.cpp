/*
 * Finishes races at chosen places and times and checks what the results screen does with them: the
 * stars and best times it keeps, the rewards it pays, the season experience it adds and the screen
 * it leads on to. Places count from 0, so Finish(0, 40) is a win in 40 seconds. The tests write
 * the live map, wallet and season data to set up a case, run until the results have gone, and read
 * the same data again. Season adds a stored level high enough for the season's panel, and builds
 * on the helpers of ResultsScreen.
 */
#include "engine/data/StoredRecord.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataNameUserManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/GameplayDataManager.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "support/RaceTest.h"

namespace ribbon {
namespace {

class ResultsScreen : public RaceTest {
protected:
    // The accessors return references, so a test that assigns through them changes the data the
    // game itself uses.
    static MapDataUser& Map() { return DataMapManager::Instance().GetCurrentMapDataUser(); }
    static MapUserDetail& Stage(int index) { return Map().listMapDetail.at(index); }
    static DataUser& Wallet() { return DataUserManager::Instance().data; }

    /// Until the results have led on and the next race waits behind the menus.
    void RunToTheEnd() {
        // A failed ASSERT leaves only this helper; the test that called it goes on with its own
        // checks.
        ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIEndGame>(); }, 20)) << "the results never lead on";
    }
};

TEST_F(ResultsScreen, TheyKeepTheBestOfEachStageAndAnyPlaceOpensTheNext) {
    struct Case {
        const char* what;
        int current, opened, star;
        float best;
        int place;
        float time;
        int wantStar;
        float wantBest;
        int wantCurrent, wantOpened;
    };
    // A place gives 3 stars less the place, and none from the fourth on: place 1 gives 2, place 3
    // gives 0. A best time of 0 means that none is stored yet, so 50 is taken over it, while 45
    // does not replace a stored 40. The map moves on only when the stage played is the furthest
    // one opened: with current 0 and opened 3, both stay.
    const Case cases[] = {
        {"a first win", 0, 0, 0, 0, 0, 50, 3, 50, 1, 1},
        {"slower and lower than before", 0, 0, 2, 40, 1, 45, 2, 40, 1, 1},
        {"fourth gives no star, and still opens the next stage", 1, 1, 0, 0, 3, 60, 0, 60, 2, 2},
        {"an older stage opens nothing", 0, 3, 1, 70, 2, 55, 1, 55, 0, 3},
        {"the fifth stage opens the boss's and no further", 4, 4, 0, 0, 0, 30, 3, 30, 5, 5},
    };
    for (const Case& c : cases) {
        Map().currentMapIndex = c.current;
        Map().openedMapIndex = c.opened;
        Stage(c.current).star = c.star;
        Stage(c.current).timeDone = c.best;
        // The finish list is emptied and given this case's single entry before the screen appears,
        // so that an earlier case cannot supply the time.
        Results().ResetListFinish();
        Hub().AddDataFinishGame(c.place, 0, c.time);
        Results().Appear(c.place);
        EXPECT_EQ(Stage(c.current).star, c.wantStar) << c.what;
        EXPECT_EQ(Stage(c.current).timeDone, c.wantBest) << c.what;
        EXPECT_EQ(Map().currentMapIndex, c.wantCurrent) << c.what;
        EXPECT_EQ(Map().openedMapIndex, c.wantOpened) << c.what;
        Results().DisApeear();
        RunFor(0.5);
    }
}

TEST_F(ResultsScreen, TheProgressOfARaceOutlivesTheGame) {
    Start();
    Finish(1, 47.25f);
    RunToTheEnd();
    // Launches again, so the values checked below have come back from the store.
    Launch();
    EXPECT_EQ(Stage(0).star, 2);
    EXPECT_EQ(Stage(0).timeDone, 47.25f);
    EXPECT_EQ(Map().currentMapIndex, 1);
    EXPECT_EQ(DataLevelManager::Instance().level, 2) << "every finished race raises the player level";
    EXPECT_EQ(GameplayDataManager::Instance().data.level, 1) << "the results were seen through";
}

TEST_F(ResultsScreen, TheTableShowsWhoFinishedWhereAndRevealsALateRival) {
    Start();
    const std::vector<PlayerOnlineInformation>& profiles = DataNameUserManager::Instance().playerOnlineInformation;
    // Place 2 leaves two rows above the player for rivals who are already in, the second of them
    // at 60.5 seconds. The fourth row has no finisher yet and shows dashes.
    Finish(2, 61.5f);
    ASSERT_TRUE(RunUntil([] { return Results().Phase() == 2; }, 5));
    EXPECT_EQ(TextOf("UIEndGame/itemUI[0]/txtName"), profiles.at(Rival(0).indexInfo).namePlayer);
    EXPECT_EQ(TextOf("UIEndGame/itemUI[1]/txtTime"), "01:00.50");
    EXPECT_EQ(TextOf("UIEndGame/itemUI[2]/txtName"), profiles.at(0).namePlayer);
    EXPECT_EQ(TextOf("UIEndGame/itemUI[2]/txtTime"), "01:01.50");
    EXPECT_EQ(TextOf("UIEndGame/itemUI[3]/txtName"), "---------------");
    EXPECT_EQ(TextOf("UIEndGame/itemUI[3]/txtTime"), "--:--.--");

    // This rival crosses while the table is already open, so its row has to be filled in
    // afterwards.
    Cross(Rival(2), 64);
    RunFor(0.6);
    EXPECT_EQ(TextOf("UIEndGame/itemUI[3]/txtName"), profiles.at(Rival(2).indexInfo).namePlayer);
    EXPECT_EQ(TextOf("UIEndGame/itemUI[3]/txtTime"), "01:04.00");
}

TEST_F(ResultsScreen, EachStarOfAStagePaysOnceAndOnlyWhenARaceEarnsIt) {
    DataMapManager& maps = DataMapManager::Instance();
    maps.SetRewarded(0, 1);
    // A copy and not a reference, so it keeps the amounts from before the race.
    const DataUser before = Wallet();
    Start();
    Finish(1, 50);
    RunToTheEnd();
    EXPECT_EQ(Wallet().cash, before.cash) << "star 1 was paid by an earlier race";
    EXPECT_EQ(Wallet().expCar, before.expCar + 30) << "star 2 pays its car experience";
    EXPECT_TRUE(maps.IsReward(0, 2));
    EXPECT_FALSE(maps.IsReward(0, 3)) << "two stars do not earn the third";

    // The same stage again, now won: only the third star is left to pay.
    maps.SetCurrentMapIndex(0);
    // The first race moved the map on, so the stage is set back to 0 before this start. A win
    // earns all three stars, but 1 and 2 are marked as paid: cash rises by the 200 of the third,
    // and the car experience stays at the 30 already given.
    Start();
    Finish(0, 45);
    RunToTheEnd();
    EXPECT_EQ(Wallet().cash, before.cash + 200);
    EXPECT_EQ(Wallet().expCar, before.expCar + 30);
    EXPECT_TRUE(maps.IsReward(0, 3));
}

TEST_F(ResultsScreen, AFourthPlaceSkipsTheStarsAndTheirRewards) {
    const DataUser before = Wallet();
    Start();
    Finish(3, 80);
    ASSERT_TRUE(RunUntil([] { return Results().Phase() == 2; }, 5));
    // Time in which the first star would have begun to play, so that finding it inactive means it
    // was skipped and not merely late.
    RunFor(0.5);
    EXPECT_EQ(Ui().Find("UIEndGame/uIStar/uiStarEffect[0]")->Get<std::string>("phase"), "DeActive");
    RunToTheEnd();
    EXPECT_EQ(Wallet().cash, before.cash);
    EXPECT_FALSE(DataMapManager::Instance().IsReward(0, 1));
}

TEST_F(ResultsScreen, AWinCountsTowardTheQuestOnceTheQuestsAreOpen) {
    const auto firstPlaces = [] {
        return DataDailyQuestManager::Instance().dataUser.dicData[Quest::FirstPlace].curValue;
    };
    Quit();
    stored["Level"] = int64_t{3};
    Launch();
    Start();
    Finish(0, 40);
    // The quest has counted the win as soon as Finish returns, before the results have been seen
    // through.
    EXPECT_EQ(firstPlaces(), 1);
    RunToTheEnd();
    Start();
    Finish(1, 40);
    EXPECT_EQ(firstPlaces(), 1) << "a second place is no first";
}

class Season : public ResultsScreen {
protected:
    void SetUp() override {
        // The win step raises the level to the one that opens the season's panel.
        stored["Level"] = int64_t{LevelUnlock{}.levelUnlockMasterPass};
        // The base set-up comes last, since the level has to be in the store before it runs.
        ResultsScreen::SetUp();
    }

    static DataUserMasterPass& Pass() { return DataMasterPass::Instance().dataUser; }

    void RaceFirst() {
        Start();
        Finish(0, 40);
        RunToTheEnd();
    }
};

TEST_F(Season, AWinAddsItsExperienceToTheSeasonsTier) {
    Pass() = {};
    RaceFirst();
    EXPECT_EQ(Pass().currentLevel, 0);
    // From an empty pass, a win is worth 50 points, the figure the cases below build on.
    EXPECT_EQ(Pass().currentXP, 50);
}

TEST_F(Season, ExperienceThatPassesAThresholdRaisesTheTierAndGoesOnTowardTheNext) {
    struct Case {
        const char* what;
        int xp;
        int wantLevel, wantXp;
    };
    // With 50 points for a win, a start of threshold - 20 ends 30 past the threshold: one tier up,
    // with 30 carried over. A start of threshold - 50 lands on it exactly, which already raises
    // the tier and leaves 0.
    const int threshold = DataMasterPass::Instance().XPNeeded();
    const Case cases[] = {
        {"past the threshold", threshold - 20, 1, 30},
        {"exactly to the threshold", threshold - 50, 1, 0},
        // The bar passes the threshold only on its last frame, which must still count.
        {"past the threshold at the very end", threshold - 49, 1, 1},
    };
    for (const Case& c : cases) {
        Pass() = {};
        Pass().currentXP = c.xp;
        // A finished race moves the map on, so each case is put back on the first stage.
        DataMapManager::Instance().SetCurrentMapIndex(0);
        RaceFirst();
        EXPECT_EQ(Pass().currentLevel, c.wantLevel) << c.what;
        EXPECT_EQ(Pass().currentXP, c.wantXp) << c.what;
        EXPECT_TRUE(DataMasterPass::Instance().isNextLevelEndGame) << c.what;
        // Cleared by hand, so that a flag left by one case cannot pass the check of the next.
        DataMasterPass::Instance().isNextLevelEndGame = false;
    }
}

TEST_F(Season, TheSeasonIsStoredWithTheExperienceBeforeTheBarHasShownIt) {
    Pass() = {};
    // 80 and the win's 50 make 130, which passes the threshold and leaves 30 on the next tier.
    Pass().currentXP = 80;
    Start();
    Finish(0, 40);
    const auto isShowing = [] {
        return Ui().Find("UIEndGame/objMasterPass/animMasterPass")->Get<std::string>("phase") == "ShowMasterPass";
    };
    // Stops while the bar is being shown, the moment at which the stored record and the screen
    // differ.
    ASSERT_TRUE(RunUntil(isShowing, 15));
    // A game that ends now, with the bar still short of the tier, has kept the tier and what was left over.
    const auto stored = FindRecord<DataUserMasterPass>("DataMasterPass");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->currentLevel, 1);
    EXPECT_EQ(stored->currentXP, 30);
    EXPECT_LT(Ui().Find("UIEndGame/objMasterPass/sliderMasterPass")->Get<float>("value"), 1);
    RunToTheEnd();
    EXPECT_EQ(Pass().currentLevel, 1);
    EXPECT_EQ(Pass().currentXP, 30);
}

TEST_F(Season, WithThePassOffNoExperienceIsAdded) {
    Pass() = {};
    DataUserManager::Instance().isShowMasterPass = false;
    RaceFirst();
    EXPECT_EQ(Pass().currentXP, 0);
}

TEST_F(ResultsScreen, BeforeTheThirdStageTheyLeadHomeBeforeTheNextRacesStart) {
    Start();
    Finish(0, 40);
    RunToTheEnd();
    EXPECT_EQ(Race().GetGameState(), GameState::menu);
    EXPECT_TRUE(IsShown("HomeUI/btnPlay"));
    // Home plays the opening of the next stage on its track first.
    EXPECT_TRUE(RunUntil([] { return !Hub().IsMasked(); }, 10));
    EXPECT_EQ(Race().PosEndGame(), 1) << "the counter waits for the next start";
}

TEST_F(ResultsScreen, FromTheThirdStageTheyLeadThroughTheGarageWhosePlayStartsTheRace) {
    // Index 2 is the third stage, the first from which the results go to the garage instead of
    // home.
    Map().currentMapIndex = Map().openedMapIndex = 2;
    Start();
    Finish(0, 40);
    RunToTheEnd();
    EXPECT_TRUE(Hub().IsShowing<GaraUIManager>());
    EXPECT_EQ(Race().GetGameState(), GameState::menu) << "the next race waits behind the garage";
    EXPECT_FALSE(IsShown("UIMainGameplay"));

    Tap("GaraUIManager/upgradeUI/objUpgradeDetail/btnPlay");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<GaraUIManager>(); }, 5));
    EXPECT_TRUE(IsShown("UIMainGameplay/btnStart"));
    Start();
    EXPECT_EQ(Race().GetGameState(), GameState::gameplay);
}

TEST_F(ResultsScreen, FromLevelNineEveryFourthRaceMayAskForARating) {
    DataUserManager& user = DataUserManager::Instance();
    DataLevelManager::Instance().level = 8;
    Hub().AddCountPlayForRate();
    EXPECT_EQ(user.countGamePlayRate, 0);
    DataLevelManager::Instance().level = 9;
    std::vector<int> counts;
    for (int race = 0; race < 5; ++race) {
        Hub().AddCountPlayForRate();
        counts.push_back(user.countGamePlayRate);
    }
    // The counter does not move at level 8. From level 9 it goes 1, 2, 3 and returns to 0 on the
    // fourth race, so the fifth begins a new round.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 0, 1}));
}

} // namespace
} // namespace ribbon
