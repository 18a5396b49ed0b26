/*
 * Finishes boss stages, first on the saved data alone and then through the whole game, and checks
 * what is saved, shown and paid. The BossProgress tests call SaveBossStage directly, without a
 * race; the BossRace tests go through the intro to the start area, force a finish and read the
 * results panel. Both rest on the shared DataMapManager, where AtBoss and ToBoss load a map and
 * put the player on its boss stage. Map and BossStage look the current map up afresh at every
 * call, so after a first finish they can point at the next map.
 */
#include "engine/audio/AudioSystem.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataUserManager.h"
#include "game/home/HomeUI.h"
#include "game/raceflow/boss/BossStageProgress.h"
#include "game/raceflow/boss/UIEndGameBoss.h"
#include "game/raceflow/boss/UiBossInfo.h"
#include "support/DataTest.h"
#include "support/RaceTest.h"

namespace ribbon {
namespace {

// The reference belongs to whichever map is current at the call. A test that wants the map just
// beaten asks for it by its type instead, since a first finish may already have moved the player
// on.
MapDataUser& Map() {
    return DataMapManager::Instance().GetCurrentMapDataUser();
}

// Reads with `at`, so the current map's stage list has to be filled, by loading the map, before
// this is called.
MapUserDetail& BossStage() {
    return Map().listMapDetail.at(kBossStage);
}

class BossProgress : public DataTest {
protected:
    void SetUp() override { Load(); }

    /// On the boss stage of the map with that id. A player who has beaten it before has the next map open and came
    /// back to it.
    void AtBoss(int mapId, bool isDone, float best) {
        DataMapManager& maps = DataMapManager::Instance();
        const ConfigIdType& map = maps.listConfigMapId.at(mapId);
        // The steps after Run give the load time to finish before the map's data is written to
        // below.
        maps.Run(maps.LoadDataMap(map.mapType));
        Step(5);
        maps.dataUser.currentMapType = map.mapType;
        // For map 0 a replay starts with map 1 open and a first attempt with map 0 open, so the
        // two can be told apart by more than the flag.
        maps.dataUser.openedMapId = isDone ? mapId + 1 : mapId;
        Map().currentMapIndex = Map().openedMapIndex = kBossStage;
        Map().isDoneBoss = isDone;
        // Stars, time and flag are set afresh for each case, because the cases of one test run
        // over the same saved data.
        BossStage().star = isDone ? 3 : 0;
        BossStage().timeDone = best;
        maps.SaveData();
    }
};

TEST_F(BossProgress, TheFirstFinishOpensTheNextMapAndAReplayKeepsOnlyABetterTime) {
    struct Case {
        const char* what;
        bool isDone;
        float best, time;
        bool wantFirst;
        float wantBest;
    };
    // A kept time of 0 means two things here: before a first finish it is replaced (0 becomes
    // 52.5), but in a replay it stays, so 40 against 0 leaves 0. All the times are exact in
    // binary, which lets the floats be compared with EXPECT_EQ.
    const Case cases[] = {
        {"a first finish, won or lost", false, 0, 52.5f, true, 52.5f},
        {"a replay that is faster", true, 50, 47.25f, false, 47.25f},
        {"a replay that is slower", true, 50, 55, false, 50},
        {"a replay of a boss beaten before times were kept", true, 0, 40, false, 0},
    };
    for (const Case& c : cases) {
        AtBoss(0, c.isDone, c.best);
        // The result tells whether this was the first finish, whatever the time: the slower
        // replay, 55 against 50, gives false just as the faster one does.
        EXPECT_EQ(SaveBossStage(DataMapManager::Instance(), c.time), c.wantFirst) << c.what;
        Step(5);
        // What was saved, read back as the next launch reads it.
        Load();
        // Asked for by type, since after a first finish Map() is already Green_Track, whose boss
        // is not beaten.
        const MapDataUser& city = DataMapManager::Instance().GetMapDataUser(MapType::City_Building);
        EXPECT_TRUE(city.isDoneBoss) << c.what;
        EXPECT_EQ(city.listMapDetail[kBossStage].star, 3) << c.what;
        EXPECT_EQ(city.listMapDetail[kBossStage].timeDone, c.wantBest) << c.what;
        // Only the first finish moves the player on, to the next map's first stage.
        const DataMapUser& all = DataMapManager::Instance().dataUser;
        EXPECT_EQ(all.currentMapType, c.wantFirst ? MapType::Green_Track : MapType::City_Building) << c.what;
        // The same number is reached in two ways: a first finish raises it from 0 to 1, while a
        // replay began at 1 and must not raise it to 2.
        EXPECT_EQ(all.openedMapId, 1) << c.what;
        if (c.wantFirst) {
            EXPECT_EQ(Map().currentMapIndex, 0) << c.what;
        }
    }
}

TEST_F(BossProgress, TheLastBossLeavesThePlayerOnItsStageWithNoMapToCome) {
    // Map ids double as indices into the list, counted from 0, so the last one is the size less
    // one.
    const int last = static_cast<int>(DataMapManager::Instance().listConfigMapId.size()) - 1;
    AtBoss(last, false, 0);
    bool isOver = false;
    DataMapManager::Instance().lastMapBeaten.Connect(DataMapManager::Instance(), [&] { isOver = true; });
    // It still counts as a first finish and is saved as one; what differs is that the open map
    // stays at `last` rather than going one past the list, and the signal is sent instead.
    EXPECT_TRUE(SaveBossStage(DataMapManager::Instance(), 61));
    Step(5);
    EXPECT_TRUE(isOver);
    EXPECT_EQ(DataMapManager::Instance().dataUser.openedMapId, last);
    EXPECT_EQ(Map().currentMapIndex, kBossStage);
    EXPECT_TRUE(Map().isDoneBoss);
}

TEST_F(BossProgress, EveryMapEndsOnItsBossAndOnlyThere) {
    DataMapManager& maps = DataMapManager::Instance();
    for (const ConfigIdType& map : maps.listConfigMapId) {
        maps.Run(maps.LoadDataMap(map.mapType));
        Step(5);
        // IsMapBoss answers for the current map, so the map has to be made current, after its
        // load, before its stages are asked about.
        maps.dataUser.currentMapType = map.mapType;
        for (int stage = 0; stage < kStagesPerMap; ++stage) {
            // The race follows what the track file says, so a map whose last track is no boss's would never end.
            EXPECT_EQ(maps.IsMapBoss(stage), stage == kBossStage)
                << maps.GetCurrentMapData().listMap[stage] << " as stage " << stage + 1 << " of map " << map.idMap;
        }
        // One past the last stage index: the answer must be a plain no, not a read beyond the
        // map's list.
        EXPECT_FALSE(maps.IsMapBoss(kStagesPerMap));
    }
}

/// The whole game, on the boss stage of the first map.
class BossRace : public RaceTest {
protected:
    /// On the boss stage of the map with that id, with the race behind the menus ready for it.
    void ToBoss(int mapId = 0) {
        DataMapManager& maps = DataMapManager::Instance();
        const ConfigIdType map = maps.listConfigMapId.at(mapId);
        // The launch may have loaded this map already, so it is loaded only when missing.
        if (!maps.IsLoaded(map.mapType)) {
            maps.Run(maps.LoadDataMap(map.mapType));
            Step(5);
        }
        maps.dataUser.currentMapType = map.mapType;
        maps.dataUser.openedMapId = mapId;
        Map().currentMapIndex = Map().openedMapIndex = kBossStage;
        DataMapManager::Instance().SaveData();
        // The race behind the menus is built from the current stage, so this has to follow the
        // change of map and index; otherwise the track of the earlier stage would still be
        // standing.
        Race().ReInitMap();
        // With -1 the question is about the player's current stage. A failed ASSERT ends this
        // helper and not the test that called it, so the checks after it would still run.
        ASSERT_TRUE(DataMapManager::Instance().IsMapBoss(-1));
    }

    /// A race for two, the player and the boss.
    static bool IsBossGrid() { return TextOf("UIMainGameplay/objPos/txtPosMax") == "/2"; }

    static UiBossInfo& Intro() { return Hub().Get<UiBossInfo>(); }

    /// From a route into the race to its start area, through the intro.
    void ThroughTheIntro() {
        ASSERT_TRUE(IsShown("UiBossInfo"));
        EXPECT_TRUE(Hub().IsMasked()) << "the roulette turns under the mask";
        // Nothing is tapped here: the intro has to close by itself and hand over to the start
        // area.
        ASSERT_TRUE(RunUntil([] { return !IsShown("UiBossInfo"); }, 8));
        ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }, 2));
        EXPECT_FALSE(Hub().IsMasked());
        EXPECT_FALSE(HomeUI::Instance().IsOpen()) << "a race was asked for, not home";
        // Two more seconds are run just to see that the closed intro stays closed.
        RunFor(2);
        EXPECT_FALSE(IsShown("UiBossInfo")) << "nor does the intro come round again";
    }
};

TEST_F(BossRace, TheIntroStopsOnTheBossAboutTwoAndAHalfSecondsIn) {
    ToBoss();
    EXPECT_NEAR(Intro().RouletteLength(), 2.5f, 0.1f);
    Hub().OpenUiGamePlay(false);
    // The count starts at the roulette's first step, not at the call that opens it, so the time
    // the panel takes to appear does not eat into the length measured below. The extra 0.1 s
    // leaves room for the last step to land.
    ASSERT_TRUE(RunUntil([] { return Intro().Tiles()[ItemAvatarBoss::kCentreTile].StepsMade() > 0; }, 2));
    RunFor(Intro().RouletteLength() + 0.1);
    const ItemAvatarBoss& centre = Intro().Tiles()[ItemAvatarBoss::kCentreTile];
    EXPECT_EQ(centre.X(), 0) << "it stops in the middle";
    EXPECT_EQ(centre.Face(), DataMapManager::Instance().GetCurrentBossInfo().avatar);
    for (const ItemAvatarBoss& tile : Intro().Tiles()) {
        // Every tile makes four full rounds, a round being as many steps as there are tiles. A
        // tile with fewer steps has dropped out of line with the others.
        EXPECT_EQ(tile.StepsMade(), Intro().Tiles().Count() * 4) << "tile " << tile.Index();
    }
    ThroughTheIntro();
}

TEST_F(BossRace, AFirstLossStillOpensTheNextMapAndRetryRacesItsFirstStage) {
    ToBoss();
    Hub().OpenUiGamePlay(false);
    ThroughTheIntro();
    Tap("UIMainGameplay/btnStart");
    // Places count from 0, so 1 is second of two, a loss to the boss, and 58 is the time to be
    // saved.
    Finish(1, 58);
    ASSERT_TRUE(RunUntil([] { return IsShown("UIEndGameBoss/uILoseBoss/btnRetry"); }, 5));
    EXPECT_FALSE(IsShown("UIEndGame")) << "a boss race has results of its own";
    EXPECT_FALSE(IsShown("UIEndGameBoss/uIWinBoss"));
    const MapDataUser& city = DataMapManager::Instance().GetMapDataUser(MapType::City_Building);
    EXPECT_TRUE(city.isDoneBoss);
    // Three stars even for a loss: a boss stage counts as done by being finished, not by being
    // won.
    EXPECT_EQ(city.listMapDetail[kBossStage].star, 3);
    EXPECT_EQ(city.listMapDetail[kBossStage].timeDone, 58);
    // The move to the next map may come a little after the result is saved, hence the wait of up
    // to a second.
    ASSERT_TRUE(RunUntil([] { return DataMapManager::Instance().dataUser.openedMapId == 1; }, 1));

    // Checked before the retry, so that the louder value expected after it proves a change and not
    // a level that was never lowered.
    EXPECT_EQ(*Audio().Mixer().GetFloat("VolCar"), AudioMixer::kSilentDb) << "the race's end silenced the cars";

    WaitForTaps("UIEndGameBoss/uILoseBoss/btnRetry");
    Tap("UIEndGameBoss/uILoseBoss/btnRetry");
    ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }, 3));
    EXPECT_GT(*Audio().Mixer().GetFloat("VolCar"), AudioMixer::kSilentDb) << "the grid is heard again";
    EXPECT_FALSE(IsShown("UIEndGameBoss"));
    EXPECT_FALSE(IsShown("UiBossInfo")) << "the next map's first stage is no boss's";
    EXPECT_FALSE(IsBossGrid());
    EXPECT_EQ(DataMapManager::Instance().dataUser.currentMapType, MapType::Green_Track);
}

TEST_F(BossRace, RetryAfterAReplayRacesTheBossAgainThroughItsIntro) {
    ToBoss();
    // Set after ToBoss, which leaves the flag alone. With it the coming finish is a replay, so the
    // player stays on this map and the retry leads to the boss again.
    Map().isDoneBoss = true;
    BossStage().timeDone = 70;
    Hub().OpenUiGamePlay(false);
    ThroughTheIntro();
    Tap("UIMainGameplay/btnStart");
    Finish(1, 64.5f);
    ASSERT_TRUE(RunUntil([] { return IsShown("UIEndGameBoss/uILoseBoss/btnRetry"); }, 5));
    // A lost replay improves the time as well: 64.5 is below the 70 kept before.
    EXPECT_EQ(BossStage().timeDone, 64.5f);
    WaitForTaps("UIEndGameBoss/uILoseBoss/btnRetry");
    Tap("UIEndGameBoss/uILoseBoss/btnRetry");
    ASSERT_TRUE(RunUntil([] { return IsShown("UiBossInfo"); }, 2));
    EXPECT_FALSE(IsShown("UIEndGameBoss"));
    ThroughTheIntro();
    EXPECT_TRUE(IsBossGrid());
}

TEST_F(BossRace, AWinPaysTheChestOnceAndLeadsOnFromTheRace) {
    ToBoss();
    Hub().OpenUiGamePlay(false);
    ThroughTheIntro();
    Tap("UIMainGameplay/btnStart");
    // Read after the start and before the finish, so the difference at the end is what the claim
    // paid and nothing earlier.
    const int cash = DataUserManager::Instance().data.cash;
    Finish(0, 49);
    ASSERT_TRUE(RunUntil([] { return IsShown("UIEndGameBoss/uIWinBoss/btnClaim"); }, 5));
    EXPECT_FALSE(Hub().Get<UIEndGameBoss>().WinPanel().IsRewardCar()) << "only the second map's boss gives its car";
    EXPECT_TRUE(HomeUI::Instance().isUpdateAnimUIMapBoss) << "home plays the boss-done show at the next arrival";
    // The second tap comes while the panel is still leaving; a claim that did not guard itself
    // would pay 1600 instead of 800.
    DoubleTap("UIEndGameBoss/uIWinBoss/btnClaim");
    ASSERT_TRUE(RunUntil([] { return !IsShown("UIEndGameBoss"); }, 5));
    EXPECT_EQ(DataUserManager::Instance().data.cash, cash + 800) << "the chest pays once, however many taps";
    EXPECT_EQ(Race().GetGameState(), GameState::menu) << "the next race waits behind the menus";
}

TEST_F(BossRace, TheSecondMapsBossGivesItsCarTheFirstTime) {
    constexpr int kBossCar = 13;
    ToBoss(1);
    Hub().OpenUiGamePlay(false);
    ThroughTheIntro();
    Tap("UIMainGameplay/btnStart");
    const int cash = DataUserManager::Instance().data.cash;
    Finish(0, 52);
    ASSERT_TRUE(RunUntil([] { return IsShown("UIEndGameBoss/uIWinBoss/btnClaim"); }, 5));
    EXPECT_TRUE(Hub().Get<UIEndGameBoss>().WinPanel().IsRewardCar());
    WaitForTaps("UIEndGameBoss/uIWinBoss/btnClaim");
    EXPECT_TRUE(IsShown("UIEndGameBoss/uIWinBoss/ObjectRewardCar"));
    EXPECT_FALSE(IsShown("UIEndGameBoss/uIWinBoss/ObjectRewardNormal"));
    EXPECT_EQ(TextOf("UIEndGameBoss/uIWinBoss/ObjectRewardCar/matric/txtNameCar"),
              CarDataBaseManager::Instance().Get(kBossCar).nameObj);
    // Showing the car does not give it: it becomes the player's with the claim, which the check
    // after the tap confirms.
    EXPECT_FALSE(CarDataBaseManager::Instance().IsOwned(kBossCar));
    Tap("UIEndGameBoss/uIWinBoss/btnClaim");
    ASSERT_TRUE(RunUntil([] { return !IsShown("UIEndGameBoss"); }, 5));
    EXPECT_TRUE(CarDataBaseManager::Instance().IsOwned(kBossCar));
    EXPECT_EQ(DataUserManager::Instance().data.cash, cash) << "the car is the whole prize";
}

TEST_F(BossRace, ALaterWinOverTheSecondMapsBossPaysTheRestOfItsList) {
    ToBoss(1);
    // The flag alone turns this into a later win. The car was never claimed in this test, so it is
    // the beaten boss, not ownership, that keeps it off the panel.
    Map().isDoneBoss = true;
    const int cash = DataUserManager::Instance().data.cash;
    Hub().OpenUiGamePlay(false);
    ThroughTheIntro();
    Tap("UIMainGameplay/btnStart");
    Finish(0, 50);
    ASSERT_TRUE(RunUntil([] { return IsShown("UIEndGameBoss/uIWinBoss/btnClaim"); }, 5));
    EXPECT_FALSE(Hub().Get<UIEndGameBoss>().WinPanel().IsRewardCar());
    const auto& tiles = Hub().Get<UIEndGameBoss>().WinPanel().Tiles();
    // With the car left out one reward remains, so the first tile is filled and the other two have
    // to be hidden rather than show empty.
    EXPECT_TRUE(tiles[0].IsActive());
    EXPECT_FALSE(tiles[1].IsActive());
    EXPECT_FALSE(tiles[2].IsActive());
    EXPECT_EQ(TextOf("UIEndGameBoss/uIWinBoss/ObjectRewardNormal/listItemRewardBoss[0]/itemMove/txtAmount"), "1200");
    Tap("UIEndGameBoss/uIWinBoss/btnClaim");
    ASSERT_TRUE(RunUntil([] { return !IsShown("UIEndGameBoss"); }, 5));
    EXPECT_EQ(DataUserManager::Instance().data.cash, cash + 1200);
}

} // namespace
} // namespace ribbon
