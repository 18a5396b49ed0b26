// The home screen: what it offers at each stage, the Play button and its energy, the map track and what a race leaves
// on it, and the garage's badge.

#include <fmt/format.h>

#include "game/data/DataUserManager.h"
#include "game/features/energy/EnergySystem.h"
#include "game/home/HomeFixture.h"
#include "game/home/UIMapTrack.h"
#include "game/home/UiComingSoon.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/race/LevelMapControl.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteConfigController.h"
#include "game/ui/UINotEnoughCash.h"
#include "game/ui/UISetting.h"

namespace ribbon {
namespace {

constexpr const char* kPlay = "HomeUI/btnPlay";
constexpr const char* kGarage = "HomeUI/objBottom/btnGarage";
constexpr const char* kSetting = "HomeUI/btnSetting";

// Stages count from 0, as everywhere in these tests, while the labels on screen count from 1.
std::string StagePath(int index) {
    return "HomeUI/uIMapTrack/listStateMap[" + std::to_string(index) + "]";
}

// The widget is dereferenced without a check, so the index must be that of a stage on the track
// now shown. The answer is a state name such as "locked", "active", "done", "boss" or "bossDone".
std::string LookOf(int index) {
    return Ui().Find(StagePath(index))->Get<std::string>("look");
}

using HomeScreen = HomeFixture;

TEST_F(HomeScreen, TheFirstTwoStagesOfferOnlyTheRaceAndTheMaps) {
    struct Case {
        int opened;       ///< index of the newest opened stage
        bool hasGarage;   ///< and the bottom bar and the settings with it
        std::string name; ///< the stage label, empty when hidden
    };
    // Index 1 is the last stage without the garage and index 2 the first with it, so these two
    // cases hold the boundary from both sides.
    for (const Case& c : {Case{0, false, ""}, Case{1, false, ""}, Case{2, true, "Level 3"}, Case{4, true, "Level 5"}}) {
        SeedOpenedStage(c.opened);
        // What is seeded reaches the game only through a launch, so each case needs a restart of
        // its own.
        Restart();
        EXPECT_EQ(IsShown("HomeUI/objBottom"), c.hasGarage) << c.opened;
        EXPECT_EQ(IsShown(kSetting), c.hasGarage) << c.opened;
        // A hidden label counts as an empty text, which lets one comparison check both whether the
        // label shows and what it says.
        EXPECT_EQ(IsShown("HomeUI/txtNameMap") ? TextOf("HomeUI/txtNameMap") : "", c.name) << c.opened;
        EXPECT_TRUE(IsShown("HomeUI/btnSelectMap")) << c.opened;
        EXPECT_EQ(TextOf("HomeUI/txtLevelInfoMap"), "MAP 1-" + std::to_string(c.opened + 1));
        EXPECT_EQ(LookOf(c.opened), c.opened == kBossStage ? "boss" : "active");
    }
}

TEST_F(HomeScreen, PlayOnTheFirstStagesSpendsOneEnergyOnceAndOpensTheStartOfTheRace) {
    const int energy = EnergySystem::Instance().CurrentEnergy();
    // The second tap lands while the first is still being carried out. If Play did not ignore it,
    // the energy would drop by two.
    DoubleTap(kPlay);
    EXPECT_EQ(EnergySystem::Instance().CurrentEnergy(), energy - 1) << "a double tap pays once";
    ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }));
    // Home leaves separately from the arrival of the start button, so its going is waited for on
    // its own.
    ASSERT_TRUE(RunUntil([] { return !Home().IsActive(); }));
    EXPECT_EQ(GameManager::Instance().GetGameState(), GameState::menu);
}

TEST_F(HomeScreen, PlayOnTheFirstStagesAsksForThePlacementOfLeavingTheGarage) {
    // The config names a single placement, which ties the ad awaited below to leaving the garage,
    // although this early Play never shows the garage. It is set before Init is called, so that
    // the ads start with it.
    RemoteConfigController::Instance().values.ads_config =
        R"({"StructAds": {"mainmenu_Gara_off": {"IsShow": true, "TimeShow": 0, "LevelUnlock": 0}}})";
    AdsManager::Instance().Init();
    Tap(kPlay);
    ASSERT_TRUE(RunUntil([] { return IsShown("LocalAd/btnClose"); }, 2));
    // The race's start is checked only after the ad is closed, which shows that the ad delays the
    // race and does not replace it.
    Tap("LocalAd/btnClose");
    ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }));
}

TEST_F(HomeScreen, PlayBeyondTheThirdStageLeadsThroughTheGarageWhosePlaySpends) {
    SeedOpenedStage(3);
    Restart();
    // Read after the restart, so that the comparison below covers nothing but the tap on Play.
    const int energy = EnergySystem::Instance().CurrentEnergy();
    Tap(kPlay);
    GaraUIManager& garage = Hub().Get<GaraUIManager>();
    ASSERT_TRUE(garage.IsActive());
    EXPECT_EQ(garage.State(), StateUI::Play);
    EXPECT_EQ(EnergySystem::Instance().CurrentEnergy(), energy) << "the garage's Play spends it";
    // The garage is active at once, but home may take some frames to go, hence a wait instead of a
    // direct check.
    ASSERT_TRUE(RunUntil([] { return !Home().IsActive(); })) << "home is not left under the garage";
}

TEST_F(HomeScreen, WithoutEnergyPlayOnlySaysSo) {
    // Stage 0 would lead straight to the race and stage 3 to the garage. Both ways have to stop at
    // the same popup, so neither screen may be showing afterwards.
    for (int stage : {0, 3}) {
        SeedOpenedStage(stage);
        Seed("energy.current", int64_t{0});
        // The next regeneration is put 500 seconds ahead, so that no energy comes back during the
        // launch and the checks. Without it the count of 0 expected at the end could not be relied
        // on.
        Seed("energy.next_regen", std::to_string(UtcSeconds() + 500));
        Restart();
        Tap(kPlay);
        EXPECT_TRUE(Hub().IsShowing<UINotEnoughCash>()) << stage;
        EXPECT_FALSE(Hub().IsShowing<UIMainGameplay>()) << stage;
        EXPECT_FALSE(Hub().IsShowing<GaraUIManager>()) << stage;
        EXPECT_TRUE(Home().IsOpen()) << stage;
        EXPECT_EQ(EnergySystem::Instance().CurrentEnergy(), 0) << stage;
    }
}

TEST_F(HomeScreen, AStageThatARaceOpenedIsPlayedOnceOnTheTrackThenShownAsItIs) {
    // As the results leave it: the first stage won, the second opened and current.
    Maps().GetCurrentMapDataUser().listMapDetail[0].star = 2;
    Maps().SetOpenedMapIndex();
    Maps().SetCurrentMapIndex(1);
    // This mark is what tells home that the next arrival has a change to play. The arrival uses it
    // up, which the second OpenManiMenu at the end proves.
    Hub().raceLinks.markMapTrack(true, true);
    Hub().OpenManiMenu();
    EXPECT_EQ(LookOf(1), "locked") << "the track still shows the race before, to play the change";
    EXPECT_TRUE(Hub().IsMasked()) << "nothing is tapped while it plays";
    // The mask lifts when the animation is over, so the looks are read only after that. Read
    // earlier, they could still be those from before the race.
    ASSERT_TRUE(RunUntil([] { return !Hub().IsMasked(); }, 10));
    EXPECT_EQ(LookOf(0), "done");
    EXPECT_EQ(LookOf(1), "active");
    // Road 0 runs from the stage just won to the one just opened, so it shows, while road 1 leads
    // on to a stage that is still locked.
    EXPECT_TRUE(IsShown("HomeUI/uIMapTrack/listImgRoad[0]"));
    EXPECT_FALSE(IsShown("HomeUI/uIMapTrack/listImgRoad[1]"));
    EXPECT_EQ(Home().MapTrack().Stage(0).Stars().Star(), 2) << "its stars came one by one";
    EXPECT_TRUE(IsShown(StagePath(1) + "/objInfoMap")) << "the next race's card moves on";
    EXPECT_FALSE(IsShown(StagePath(0) + "/objInfoMap"));

    Hub().OpenManiMenu();
    EXPECT_FALSE(Hub().IsMasked()) << "an arrival plays it only once";
}

TEST_F(HomeScreen, ABeatenBossPlaysOnceAndHomeMovesOnToTheNextMapOrSaysMoreAreComing) {
    struct Case {
        int map;         ///< of the boss, which is the last map for the coming-soon popup
        MapType next;    ///< whose track home shows afterwards
        bool comingSoon; ///< no map follows
    };
    // Taken from the size of the list, so that the case without a following map stays right when
    // maps are added.
    const int last = static_cast<int>(Maps().listConfigMapId.size()) - 1;
    for (const Case& c : {Case{0, MapType::Green_Track, false}, Case{last, MapType::Neon_Track, true}}) {
        const MapType boss = Maps().listConfigMapId[c.map].mapType;
        // Doubled braces come out as single ones. Argument 0 fills both the opened and the current
        // map, and argument 1 is the map's name as the key of its data, so for map 0 both numbers
        // are 0.
        Seed("DataMapSave", fmt::format(R"({{"OpenedMapId": {0}, "CurrentMapType": {0},
                                            "Data": {{"{1}": {{"CurrentMapIndex": 5, "OpenedMapIndex": 5}}}}}})",
                                        c.map, NameOf(boss)));
        Restart();
        // As the boss's results leave it: the boss beaten, and the next map opened if there is one.
        Maps().GetCurrentMapDataUser().isDoneBoss = true;
        Maps().SetNewMap();
        // The flag asks home to play the boss's defeat on its next arrival. It has to be set after
        // the restart, because it is a member of the running home and not part of the seeded data.
        Home().isUpdateAnimUIMapBoss = true;
        RunFor(0.5);
        Hub().OpenManiMenu();
        EXPECT_EQ(Home().MapTrack().GetMapType(), boss) << "the boss's map is seen first";
        EXPECT_EQ(LookOf(kBossStage), "boss");
        // Only the last map brings the popup, and it stays until its button is tapped. Left open,
        // it would make the wait below run out.
        if (c.comingSoon) {
            ASSERT_TRUE(RunUntil([] { return Hub().IsShowing<UiComingSoon>(); }, 10));
            EXPECT_EQ(LookOf(kBossStage), "bossDone");
            Tap("UiComingSoon/btnOk");
        }
        ASSERT_TRUE(RunUntil([] { return !Hub().IsMasked() && !Hub().IsShowing<UiComingSoon>(); }, 10));
        EXPECT_EQ(Home().MapTrack().GetMapType(), c.next) << c.map;
        // A second arrival with nothing new must neither mask the screen nor bring the popup back.
        Hub().OpenManiMenu();
        EXPECT_FALSE(Hub().IsMasked()) << "once";
        EXPECT_FALSE(Hub().IsShowing<UiComingSoon>());
    }
}

TEST_F(HomeScreen, OnlyAnOpenedStageThatIsNotCurrentCanBeChosen) {
    SeedOpenedStage(3);
    Restart();
    struct Case {
        int tapped;
        int current; ///< afterwards
    };
    // The taps build on each other. Stages 4 and 5 are locked and leave 3 current, and 3 itself
    // changes nothing. Stages 1 and 0 are taken, and the return to 3 shows that choosing an
    // earlier stage does not lock the later ones.
    for (const Case& c : {Case{4, 3}, Case{5, 3}, Case{3, 3}, Case{1, 1}, Case{0, 0}, Case{3, 3}}) {
        Tap(StagePath(c.tapped) + "/btnSelectMap");
        EXPECT_EQ(Maps().GetCurrentMapDataUser().currentMapIndex, c.current) << c.tapped;
        EXPECT_EQ(TextOf("HomeUI/txtLevelInfoMap"), "MAP 1-" + std::to_string(c.current + 1));
    }
    // The last case went back to stage 3, so that is the index to be found. The text is matched as
    // it is stored, with no space after the colon.
    EXPECT_NE(Prefs().GetString("DataMapSave").find(R"("CurrentMapIndex":3)"), std::string::npos) << "saved";
}

TEST_F(HomeScreen, AChosenStageLoadsNoTrackUntilPlayPreparesItsRace) {
    SeedOpenedStage(2);
    Restart();
    // A function and not a value, because the prepared level can be replaced and has to be asked
    // for anew at each check.
    const auto prepared = [] { return GameManager::Instance().CurLevelmap()->GetNode().name; };
    const std::string before = prepared();
    Tap(StagePath(0) + "/btnSelectMap");
    EXPECT_EQ(prepared(), before) << "a tap only chooses";
    Tap(kPlay);
    ASSERT_TRUE(RunUntil([] { return IsShown("UIMainGameplay/btnStart"); }));
    // Stage 0 was chosen, so the prepared node must bear the first name in the map's list.
    EXPECT_EQ(prepared(), Maps().GetCurrentMapData().listMap.at(0));
}

TEST_F(HomeScreen, BestTimesReadAsMinutesAndSeconds) {
    // Fractions are cut off, not rounded: 75.9 gives 01:15 and 59.99 stays 00:59. Minutes run past
    // 59 without an hour part, so 3725 seconds are 62 times 60 plus 5, or 62:05.
    for (const auto& [seconds, text] :
         {std::pair{0.f, "00:00"}, {75.9f, "01:15"}, {59.99f, "00:59"}, {3725.f, "62:05"}})
        EXPECT_EQ(UIStateMap::ChangeTimeToString(seconds), text) << seconds;
}

TEST_F(HomeScreen, TheMapHighlightAndAModeLayoutLastOnlyUntilTheNextArrival) {
    SeedOpenedStage(3);
    Restart();
    Tap("HomeUI/btnSelectMap");
    EXPECT_TRUE(IsShown("UISelectMap"));
    Tap("UISelectMap/btnClose");
    // Closing the map selection brings home back. The highlight is checked only once home is open
    // and unmasked, when that arrival is complete.
    ASSERT_TRUE(RunUntil([] { return Home().IsOpen() && !Hub().IsMasked(); }));
    EXPECT_FALSE(IsShown("HomeUI/btnSelectMap/objActiveSelectMap"));

    // The layout for a mode takes away the bottom bar and the settings. An ordinary arrival has to
    // put both back, or the player would be left without them.
    Home().AppearModeGame();
    EXPECT_FALSE(IsShown("HomeUI/objBottom"));
    EXPECT_FALSE(IsShown(kSetting));
    Hub().OpenManiMenu();
    EXPECT_TRUE(IsShown("HomeUI/objBottom"));
    EXPECT_TRUE(IsShown(kSetting));
}

TEST_F(HomeScreen, TheSettingsButtonOpensTheSettingsWithAChanceOfAnInterstitialOfItsOwnPlacement) {
    // Each pass configures one placement alone. The ad must then come at the opening for the first
    // and at the closing for the second, and stay away at the other moment.
    for (const char* placement : {"mainmenu_Setting_on", "mainmenu_Setting_off"}) {
        SeedOpenedStage(3);
        Restart();
        RemoteConfigController::Instance().values.ads_config =
            fmt::format(R"({{"StructAds": {{"{}": {{"IsShow": true, "TimeShow": 0, "LevelUnlock": 0}}}}}})", placement);
        AdsManager::Instance().Init();
        Tap(kSetting);
        EXPECT_TRUE(Hub().IsShowing<UISetting>()) << placement;
        EXPECT_TRUE(Home().IsOpen()) << "the settings lie over home";
        // The placement of the opening is home's; the closing has one of its own.
        const bool isOpening = std::string_view(placement) == "mainmenu_Setting_on";
        // RunUntil returns false when its two seconds pass without the ad, so one comparison
        // covers both the ad that must come and the one that must not.
        EXPECT_EQ(RunUntil([] { return IsShown("LocalAd/btnClose"); }, 2), isOpening) << placement;
        if (isOpening) Tap("LocalAd/btnClose");
        // The ad has to be gone before the settings are closed, so that the next tap goes to their
        // button.
        ASSERT_TRUE(RunUntil([] { return !IsShown("LocalAd"); }, 2));
        Tap("UISetting/btnClose");
        EXPECT_EQ(RunUntil([] { return IsShown("LocalAd/btnClose"); }, 2), !isOpening) << placement;
        if (!isOpening) Tap("LocalAd/btnClose");
        ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UISetting>(); }, 2)) << placement;
    }
}

TEST_F(HomeScreen, TheGarageBadgeShowsWhatCanBeAffordedAndGoesWhenTheGarageOpens) {
    SeedOpenedStage(3);
    // Cash enough for something in the garage, which is what lights the badge.
    Seed("DATA_USER", R"({"Cash": 100000})");
    Restart();
    EXPECT_TRUE(IsShown(std::string(kGarage) + "/objNotiGara"));
    Tap(kGarage);
    // Reads the badge's own flag instead of IsShown, so that the check does not rest on whether
    // home itself is still in view.
    EXPECT_FALSE(Ui().Find(std::string(kGarage) + "/objNotiGara")->IsActive());
    EXPECT_TRUE(DataUserManager::Instance().isNotiGarage);
    // The visit is stored as well as held in memory, so something must now stand under this key.
    EXPECT_NE(Prefs().GetString("NotiGara"), "");
}

} // namespace
} // namespace ribbon
