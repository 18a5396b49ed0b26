/*
 * Exercises what a player owns and how far they have come: wallet, cards, cars, skins, map
 * progress, rivals and tutorial flags. Each test starts from freshly loaded data and drives the
 * manager singletons directly. Since those singletons write to a shared preference store, a test
 * proves persistence by calling Load again, or by quitting, replacing the stored text and starting
 * anew. Several tests set public fields by hand to reach rare states, which is why they sometimes
 * call a save themselves before the restart.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <regex>
#include <set>

#include "game/core/Countdown.h"
#include "game/core/DataInitManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataNameUserManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/DataWheelManager.h"
#include "game/data/Rewards.h"
#include "game/features/energy/EnergySystem.h"
#include "support/DataTest.h"

namespace ribbon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlayerData : public DataTest {
protected:
    void SetUp() override { Load(); }

    static DataUserManager& User() { return DataUserManager::Instance(); }
    static CarDataBaseManager& Cars() { return CarDataBaseManager::Instance(); }
    static DataMapManager& Maps() { return DataMapManager::Instance(); }
};

TEST_F(PlayerData, BalancesMayGoNegativeButNeverWrap) {
    constexpr std::numeric_limits<int> kInt;
    int refreshes = 0;
    User().refreshWanted.Connect(User(), [&](Goods) { ++refreshes; });
    User().UseCash(30, true);
    EXPECT_EQ(User().data.cash, -30);
    // -30 minus the largest int lies 29 below the smallest one, so the balance stops there instead
    // of wrapping to a positive number.
    User().UseCash(kInt.max());
    EXPECT_EQ(User().data.cash, kInt.min());
    User().UseNitro(kInt.min());
    User().SaveDataReward(Goods::nitro, 5);
    EXPECT_EQ(User().data.nitro, kInt.max());
    EXPECT_EQ(refreshes, 1);

    User().AddExpCar(7);
    User().SaveDataReward(Goods::car, 3);
    EXPECT_EQ(Prefs().GetString(DataUserManager::DATA_USER),
              fmt::format(R"({{"Cash":{},"Nitro":{},"Shield":0,"ExpCar":7}})", kInt.min(), kInt.max()));
}

TEST_F(PlayerData, EveryKindOfRewardIsGrantedAndOutlastsARestart) {
    for (const Goods kind : ValuesOf<Goods>()) GrantReward({.type = kind, .amount = 3, .idCar = 20, .idSkin = 15});
    // For a skin the amount is its id, as the check for skin 3 shows; this extra id 999 must not
    // disturb the other grants.
    GrantReward({.type = Goods::skin, .amount = 999});
    Load();

    EXPECT_EQ(ToJson(User().data), R"({"Cash":3,"Nitro":3,"Shield":3,"ExpCar":3})");
    // Each part gets its own 3 cards, and the random card's 3 land on one of them, giving 3, 3 and
    // 6. Which part that is depends on the draw, so the multiset sorts the counts first.
    EXPECT_THAT((std::multiset{User().leafSpring, User().clutch, User().piston}), ElementsAre(3, 3, 6));
    EXPECT_TRUE(Cars().IsOwned(20));
    EXPECT_EQ(Cars().data.indexSelectCar, 0);
    EXPECT_TRUE(CarSkinDatabaseManager::Instance().IsOwned(15) && CarSkinDatabaseManager::Instance().IsOwned(3));
    EXPECT_TRUE(DataWheelManager::Instance().IsOwned(3) && DataNeonManager::Instance().IsOwned(3));
    EXPECT_EQ(EnergySystem::Instance().OverflowEnergy(), 3);
    EXPECT_EQ(EnergySystem::Instance().GetUnlimitedPassTimeRemaining(), "3M");
}

TEST_F(PlayerData, RewardsAndCountdownsAreShownAlikeEverywhere) {
    // A car and a neon show no amount, and the neon id 77 falls back to the picture of neon 1.
    const std::tuple<RewardItem, const char*, const char*> cases[] = {
        {{Goods::cash, 800}, "cash_pile", "800"},         {{Goods::clutch, 2}, "clutch", "2"},
        {{Goods::energy_time, 90}, "energy_time", "90M"}, {{Goods::car, 0, 20}, "picture:car/20/0/15/0", ""},
        {{Goods::neon, 77}, "picture:neon/1", ""},
    };
    for (const auto& [reward, picture, amount] : cases) {
        EXPECT_EQ(RewardPicture(reward), picture);
        EXPECT_EQ(RewardAmountText(reward), amount);
    }
    // Hours run on past a day and the fraction is dropped: 90125 seconds are 25 hours, 2 minutes
    // and 5 seconds.
    EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(90'125.9)), "25:02:05");
    EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(-4)), "00:00:00");
}

TEST_F(PlayerData, PrizesAreDrawnUntilAllAreOwned) {
    auto& skins = CarSkinDatabaseManager::Instance();
    // An entry in the player's data alone does not make a prize: id 500 must never be drawn.
    skins.data.data[500] = {};
    std::set<int> drawn;
    // Unlocking after each draw is what brings the loop to -1. A repeated id fails the assertion,
    // which leaves the test instead of looping for ever.
    for (int id; (id = skins.GetIDRW()) != -1; skins.Unlock(id)) ASSERT_TRUE(drawn.insert(id).second);
    EXPECT_THAT(drawn, ElementsAre(16, 18, 27, 30, 31, 33));
}

TEST_F(PlayerData, SuggestsOnlyCarsThatAreStillLocked) {
    Cars().Unlock(2);
    EXPECT_THAT(Cars().GetBuyNewCar(), ElementsAre(6, 16));
    // Owning car 16 empties the list although car 6 is still locked, so one owned car can end the
    // whole suggestion.
    Cars().Unlock(16);
    EXPECT_THAT(Cars().GetBuyNewCar(), IsEmpty());

    for (const int id : {5, 7, 8, 9, 10}) Cars().Unlock(id);
    EXPECT_THAT(Cars().GetTryCar(), ElementsAre(12, testing::AnyOfArray(CarDataBaseManager::listCarTryHigh)));
    Cars().Unlock(12);
    EXPECT_THAT(Cars().GetTryCar(), IsEmpty());
}

TEST_F(PlayerData, TheGarageBadgeReturnsOnlyForWhatWasGainedSince) {
    EXPECT_FALSE(Cars().CheckNotiGarage());
    User().AddCash(1000);
    Cars().Unlock(1);
    EXPECT_TRUE(Cars().CheckNotiGarage());
    EXPECT_FALSE(Cars().IsNotiCar(1)) << "stat lines count only for the selected car";

    // Nothing was gained since the check above answered true, so the badge for new gains stays
    // dark.
    EXPECT_FALSE(Cars().CheckNewNotiGarage());
    User().AddCard(Goods::clutch, 1);
    EXPECT_FALSE(Cars().CheckNewNotiGarage()) << "one card buys nothing";
    User().AddCard(Goods::clutch, 5);
    EXPECT_TRUE(Cars().CheckNewNotiGarage());

    const CarDataObject& selected = Cars().Get(Cars().data.indexSelectCar);
    Cars().StateOf(selected.id).valueLevelUpgrade.fill(selected.levelUpgrade);
    Cars().StateOf(selected.id).valuelevelSpecial.fill(selected.levelUpgradeSpecial);
    // With no price left for the top level, a check that looked one up would find nothing. The
    // million in cash below rules out a lack of money as the reason for the answer.
    Cars().configUpgrade.erase(selected.levelUpgrade);
    User().AddCash(1'000'000);
    EXPECT_FALSE(Cars().IsNotiCar(selected.id)) << "a line at its top costs nothing more";
}

TEST_F(PlayerData, RivalsAreDistinctAndKartTracksStayInTheirList) {
    auto& levels = DataLevelManager::Instance();
    levels.dicEnvironmentSuperKart[0].levelMapControls = {"a", "b", "c", "d"};
    std::set<int> drawnTracks;
    for (int draw = 0; draw < 50; ++draw) {
        std::vector<int> rivals;
        // An empty list comes back with six rivals. Index 0 is excluded because the player's own
        // profile sits there.
        DataNameUserManager::Instance().GetRandomData1(rivals);
        const std::set distinct(rivals.begin(), rivals.end());
        EXPECT_EQ(distinct.size(), 6u);
        EXPECT_GT(*distinct.begin(), 0);
        // Stage 5 lies past the four tracks, so the index is drawn; the set shows that 0 to 2 come
        // up and the last track, 3, does not.
        levels.levelSuperKart = 5;
        drawnTracks.insert(levels.GetIndexMapSuperKart());
    }
    EXPECT_THAT(drawnTracks, ElementsAre(0, 1, 2));

    auto& profiles = DataNameUserManager::Instance().playerOnlineInformation;
    profiles.resize(7);
    std::vector<int> rivals;
    DataNameUserManager::Instance().GetRandomData1(rivals);
    std::ranges::sort(rivals);
    EXPECT_THAT(rivals, ElementsAre(1, 2, 3, 4, 5, 6));
    // A list that already has entries keeps its length, here 3, while indices out of range are
    // replaced.
    rivals = {-5, 99, 3};
    DataNameUserManager::Instance().GetRandomData1(rivals);
    EXPECT_EQ(std::set(rivals.begin(), rivals.end()).size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(rivals, [](int rival) { return rival >= 1 && rival <= 6; }));
    // Within the list the index is the stage less one, so stage 4 gives 3, and stage 0 is held at
    // 0.
    for (const auto& [stage, index] : {std::pair{0, 0}, {2, 1}, {4, 3}}) {
        levels.levelSuperKart = stage;
        EXPECT_EQ(levels.GetIndexMapSuperKart(), index);
    }
}

TEST_F(PlayerData, TheCampaignOpensStageByStageToItsEnd) {
    bool isOver = false;
    Maps().lastMapBeaten.Connect(Maps(), [&] { isOver = true; });
    for (int stage = 1; stage <= 36; ++stage) {
        ASSERT_EQ(Maps().GetLevelUnlockItem(), stage);
        ASSERT_EQ(Maps().GetLevelCurrentMap(), stage);
        ASSERT_EQ(Maps().IsMapBoss(), stage % 6 == 0);
        ASSERT_FALSE(isOver);
        Maps().SetOpenedMapIndex();
        Maps().SetCurrentMapIndex(Maps().GetCurrentMapDataUser().openedMapIndex);
        // Stages come six to a map. After the sixth, the boss is marked as beaten before SetNewMap
        // moves on, and some time passes before the next stage is checked.
        if (stage % 6 != 0) continue;
        Maps().GetCurrentMapDataUser().isDoneBoss = true;
        Maps().SetNewMap();
        Step(4);
    }
    EXPECT_TRUE(isOver);

    // Going back to the second map changes what is played, index 2 showing as 3, but the furthest
    // stage stays 36.
    Maps().dataUser.currentMapType = MapType::Green_Track;
    Maps().SetCurrentMapIndex(2);
    Load();
    EXPECT_EQ(Maps().GetTextInfoCurrentMap(), "MAP 2-3");
    EXPECT_EQ(Maps().GetLevelUnlockItem(), 36);
}

TEST_F(PlayerData, TheOtherStartUpsLoadTheRotationAndEveryMap) {
    Maps().SetOpenedMapIndex(4);
    Maps().Run(Maps().Init());
    Maps().Run(DataLevelManager::Instance().Init());
    RunFor(0.2);
    EXPECT_EQ(Maps().dataUser.data.size(), Maps().listConfigMapId.size());
    EXPECT_EQ(Maps().GetLevelUnlockItem(), 5);
    EXPECT_THAT(Prefs().GetString("data_map"),
                testing::EndsWith(R"("ListEnvi":[0,2,3,4,5,7,8,9,11],"CurrentEnvi":0,"CountLevel":1})"));
}

TEST_F(PlayerData, AStartMovesOnFromAMapThatIsFinished) {
    Maps().GetCurrentMapDataUser().isDoneBoss = true;
    Maps().SaveData();
    Load();
    EXPECT_EQ(Maps().GetLevelCurrentMap(), 7);
    EXPECT_EQ(Maps().GetCurrentBossInfo().mapType, MapType::Green_Track);
}

// The catalogues only grow, so a save from an older version lacks the newest items.
TEST_F(PlayerData, ASaveGainsTheItemsAddedSinceAndIsOtherwiseLeftAsItWasWritten) {
    struct Case {
        const char* key;
        int newest; ///< an item that an older version lacked
    };
    const Case cases[] = {{"data_car", 20}, {"data_skin", 30}, {"data_wheel", 5}, {"data_neon", 7}};
    const PreferenceStore::Values fresh = Prefs().All();
    for (const auto& [key, newest] : cases) {
        SCOPED_TRACE(key);
        const std::string entry = fmt::format(R"("{}":{{)", newest);
        std::string older = std::get<std::string>(fresh.at(key));
        const size_t start = older.find(entry);
        // Cuts from the entry's key to its closing brace plus the comma behind it, hence the 2.
        // This works only while the entry is not the last one and holds no braces of its own.
        older.erase(start, older.find('}', start) - start + 2);
        ASSERT_EQ(older.find(entry), std::string::npos);
        // Spaces that a new writing would drop show whether the text was written again.
        const std::string spaced = std::regex_replace(std::get<std::string>(fresh.at(key)), std::regex(","), ", ");

        const auto startOn = [&](const std::string& text) {
            Quit();
            stored = fresh;
            stored[key] = text;
            Load();
            return Prefs().GetString(key);
        };
        EXPECT_THAT(startOn(older), HasSubstr(entry + R"("IsUnlock":false,"Value":0.0)"));
        EXPECT_EQ(startOn(spaced), spaced) << "a save that lacks nothing is not written again";
    }
}

// The game scene's first race is set up on the current map at once, so the loader must not start it sooner.
TEST_F(PlayerData, TheLoaderMovesOnFromTheMapsOnlyOnceTheCurrentOneIsLoaded) {
    for (const bool isFinished : {false, true}) {
        SCOPED_TRACE(isFinished ? "after the first map" : "on the first map");
        Maps().GetCurrentMapDataUser().isDoneBoss = isFinished;
        Maps().SaveData();
        Quit();
        Boot();
        const auto pastTheMaps = [] {
            const DataMapManager* maps = DataMapManager::Find();
            const DataInitManager* loader = maps ? maps->GetNode().Find<DataInitManager>() : nullptr;
            // The loader counts as past the maps in any state but the five named here, so a new
            // state that comes before the maps has to be added.
            return loader && loader->State() != InitDataState::datacar && loader->State() != InitDataState::dataskin &&
                   loader->State() != InitDataState::dataneon && loader->State() != InitDataState::datawheel &&
                   loader->State() != InitDataState::map;
        };
        ASSERT_TRUE(RunUntil(pastTheMaps));
        const MapType expected = isFinished ? MapType::Green_Track : MapType::City_Building;
        EXPECT_EQ(Maps().dataUser.currentMapType, expected);
        EXPECT_TRUE(Maps().IsLoaded(expected));
        ASSERT_TRUE(RunUntil([] { return Scenes().Find(SceneName::Game); }));
    }
}

TEST_F(PlayerData, TutorialsAreUndoneUntilTheyAreStoredAsDone) {
    // The harness's player has seen them all.
    Prefs().DeleteKey("DoneTutorialMasterPass");
    EXPECT_FALSE(DataUserManager::IsDoneTutMasterPass());
    // The missing key is filled with a quoted false; further down a bare true is read as well, and
    // text that cannot be read is left as it is.
    EXPECT_EQ(Prefs().GetString("DoneTutorialMasterPass"), R"("false")");
    Prefs().SetString("DoneTutorialDailyQuest", "true");
    EXPECT_TRUE(DataUserManager::IsDoneTutDailyQuest());
    Prefs().SetString("DoneTutorial", "{");
    EXPECT_FALSE(DataUserManager::IsDoneTutMission());
    EXPECT_EQ(Prefs().GetString("DoneTutorial"), "{");
}

} // namespace
} // namespace ribbon
