/*
 * Takes the game through its races, from the opening scene to the start, the live places and the
 * HUD, by tapping widgets and calling the game manager, and compares the race's own state with the
 * text on screen. ReInitMap prepares a race and StartButton sets it off, and what lasts from one
 * race to the next depends on that order. Tests that need another level quit, change the stored
 * values and launch again. Wallet, stage and car progress are written directly, so a case needs no
 * long drive to reach its numbers.
 */
#include "engine/data/PreferenceStore.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/skills/ShieldController.h"
#include "support/RaceTest.h"

namespace ribbon {
namespace {

using RaceFlow = RaceTest;

TEST_F(RaceFlow, TheSceneOpensOnARaceThatWaitsOnTheGridUntilTheStartIsTapped) {
    EXPECT_TRUE(IsShown("UIMainGameplay/btnStart"));
    EXPECT_EQ(Race().GetGameState(), GameState::menu);
    // Two seconds without a tap: the car must still be held, which shows that time alone does not
    // start the race.
    RunFor(2);
    EXPECT_TRUE(Player().isRespawing) << "held at the start";
    EXPECT_LT(Player().speedKmPerHour, 1);

    Start();
    EXPECT_EQ(Race().GetGameState(), GameState::gameplay);
    EXPECT_FALSE(IsShown("UIMainGameplay/btnStart"));
    EXPECT_FALSE(Player().isRespawing);
    for (int rival = 0; rival < GameManager::kRivalCount; ++rival) EXPECT_FALSE(Rival(rival).isRespawing) << rival;
    EXPECT_EQ(Race().PosEndGame(), 0);
    RunFor(1);
    EXPECT_NEAR(Hud().RaceTime(), 1, 0.05);
    EXPECT_EQ(TextOf("UIMainGameplay/objTime/txtTime").substr(0, 5), "00:01");
}

TEST_F(RaceFlow, EveryRaceFillsTheGridWithRivalsOfProfilesOtherThanThePlayers) {
    for (int race = 0; race < 5; ++race) {
        const std::vector<Node*>& slots = Race().CurLevelmap()->startPos;
        EXPECT_LT(glm::distance(Player().GetNode().Position(), slots.at(GameManager::kPlayerSlot)->Position()), 0.5f);
        std::set<int> profiles;
        for (int rival = 0; rival < GameManager::kRivalCount; ++rival) {
            // The grid list includes the player's slot, so rivals before it keep their own index
            // and the others move up one. With the player in slot p, rival p - 1 stands in slot p
            // - 1 and rival p in slot p + 1.
            const int slot = rival < GameManager::kPlayerSlot ? rival : rival + 1;
            EXPECT_LT(glm::distance(Rival(rival).GetNode().Position(), slots.at(slot)->Position()), 0.5f) << rival;
            EXPECT_NE(Rival(rival).indexInfo, 0) << "profile 0 is the player's";
            profiles.insert(Rival(rival).indexInfo);
        }
        // A set drops duplicates, so five entries mean that no two rivals share a profile.
        EXPECT_EQ(profiles.size(), 5u) << "five different rivals";
        Race().ReInitMap();
        Step();
    }
}

TEST_F(RaceFlow, RivalsStandOnTheGridAndRaceOnlyWithADriver) {
    // An empty function stands for having no driver: the rivals are still placed on the grid, and
    // it is the start that takes them off.
    Race().rivals.initDriver = {};
    Race().ReInitMap();
    for (int rival = 0; rival < GameManager::kRivalCount; ++rival) EXPECT_TRUE(Rival(rival).GetNode().IsActive());
    Start();
    for (int rival = 0; rival < GameManager::kRivalCount; ++rival) {
        EXPECT_FALSE(Rival(rival).GetNode().IsActive()) << "nobody drives rival " << rival;
    }

    std::vector<int> driven;
    Race().rivals.initDriver = [&driven](int rival, bool isBoss) {
        EXPECT_FALSE(isBoss);
        driven.push_back(rival);
    };
    Race().ReInitMap();
    // Preparing the race asks for a driver once for each rival, in index order, before anything
    // starts.
    EXPECT_EQ(driven, (std::vector<int>{0, 1, 2, 3, 4}));
    Race().StartButton();
    for (int rival = 0; rival < GameManager::kRivalCount; ++rival) EXPECT_TRUE(Rival(rival).GetNode().IsActive());
    EXPECT_FALSE(Rival(0).isRespawing) << "released at the start";
}

TEST_F(RaceFlow, AFirstRaceHasNeitherPauseNorNitroAndALaterOneHasBoth) {
    EXPECT_FALSE(IsShown("UIMainGameplay/objPause"));
    EXPECT_FALSE(IsShown("UIMainGameplay/objBtnNitro"));

    // The level is read from the store by a new launch, so the running game is ended before the
    // value changes.
    Quit();
    stored["Level"] = int64_t{2};
    Launch();
    EXPECT_TRUE(IsShown("UIMainGameplay/objPause"));
    EXPECT_TRUE(IsShown("UIMainGameplay/objBtnNitro"));
}

TEST_F(RaceFlow, ABoosterOfferHoldsTheStartUntilThePlayerPressesAgain) {
    int offers = 0;
    // Counts up before comparing: the first call gives 1 and holds the start, the second gives 2
    // and lets it through.
    Race().boosterOffer = [&offers] { return ++offers == 1; };
    Tap("UIMainGameplay/btnStart");
    EXPECT_EQ(Race().GetGameState(), GameState::menu);
    EXPECT_TRUE(IsShown("UIMainGameplay/btnStart"));
    Tap("UIMainGameplay/btnStart");
    EXPECT_EQ(Race().GetGameState(), GameState::gameplay);
    // This third press comes while the race runs. The count staying at 2 shows that the state is
    // checked before the offer is asked for.
    Race().StartButton();
    EXPECT_EQ(offers, 2) << "a race that runs asks for no offer";
}

TEST_F(RaceFlow, TheLivePlaceRanksFinishersFirstThenTheLapThenTheDistance) {
    Start();
    struct Car {
        int lap = 1;
        float distance = 0;
        bool finished = false;
        int pos = 0;
    };
    struct Case {
        const char* what;
        // Unset members keep their defaults, so {1, 100} is a car on lap one at distance 100 that
        // has not finished.
        Car player;
        Car rival; ///< rival 0; the others are far behind
        int place;
    };
    // Places count from 0. The lap is compared before the distance: a rival at {2, 10} leads a
    // player at {1, 2000}, so the player's place is 1. A finished car comes before one still
    // driving, and between two finished cars pos decides, which is why the player with pos 0 leads
    // a rival whose distance is greater.
    const Case cases[] = {
        {"ahead on the road", {1, 100}, {1, 50}, 0},
        {"behind on the road", {1, 100}, {1, 150}, 1},
        {"a tie counts for the player", {1, 100}, {1, 100}, 0},
        {"a leader just into lap two is still ahead", {1, 2000}, {2, 10}, 1},
        {"the player into lap two", {2, 10}, {1, 2000}, 0},
        {"a rival that finished", {2, 2400}, {2, 2000, true, 0}, 1},
        {"the player finished first", {2, 2400, true, 0}, {2, 2420, true, 1}, 0},
    };
    const auto put = [](CarController& car, const Car& at) {
        car.CurLap = at.lap;
        car.distanceFromStartRealty = at.distance;
        car.isWin = at.finished;
        car.pos = at.pos;
    };
    // Keeps the other rivals behind the player in each case, so the result can only be 0 or 1 and
    // depends on rival 0 alone.
    for (int rival = 1; rival < GameManager::kRivalCount; ++rival) put(Rival(rival), {1, -100});
    for (const Case& c : cases) {
        put(Player(), c.player);
        put(Rival(0), c.rival);
        EXPECT_EQ(Race().GetPos(), c.place) << c.what;
    }

    // On a boss stage only the boss counts, whoever else is on the road.
    put(Rival(3), {2, 5000});
    put(Player(), {1, 100});
    put(Rival(0), {1, 50});
    // Rival 3 is a lap ahead at this point and would cost the player a place on a normal stage.
    // Here it is ignored, and only rival 0, as the boss, is compared.
    DataMapManager::Instance().GetCurrentMapDataUser().currentMapIndex = kBossStage;
    EXPECT_EQ(Race().GetPos(), 0);
    put(Rival(0), {2, 5});
    EXPECT_EQ(Race().GetPos(), 1);
}

TEST_F(RaceFlow, EveryCarTakesTheNextPlaceAndOnlyTheStartClearsTheCounter) {
    Start();
    // GetPosEndGame hands out the current place and moves the counter on, so calling it twice
    // gives 0 and then 1. PosEndGame reads the counter without moving it.
    EXPECT_EQ(Race().GetPosEndGame(), 0);
    EXPECT_EQ(Race().GetPosEndGame(), 1);
    Race().ReInitMap();
    EXPECT_EQ(Race().GetPosEndGame(), 2) << "preparing a race leaves the counter";
    Race().StartButton();
    EXPECT_EQ(Race().GetPosEndGame(), 0);
}

TEST_F(RaceFlow, TheHudFollowsThePlayersCar) {
    Start();
    EXPECT_FALSE(Race().SpeedLines().IsPlaying());
    // The press is held until the Release at the end, so the car still has its throttle while the
    // HUD is expected to stand still.
    Input().Press({270, 500});
    // An assertion, since the speed lines and the speed readout below mean nothing if the car
    // never gets fast.
    ASSERT_TRUE(RunUntil([] { return Player().speedKmPerHour > 130; }, 20));
    EXPECT_TRUE(Race().SpeedLines().IsPlaying()) << "a fast car draws speed lines";
    const auto shownSpeed = [] { return std::stoi(TextOf("UIMainGameplay/objSpeed/txtSpeed")); };
    EXPECT_GT(shownSpeed(), 3) << "the car drives off";
    EXPECT_EQ(shownSpeed(), static_cast<int>(Player().speedKmPerHour));
    EXPECT_NEAR(Ui().Find("UIMainGameplay/objBarMap/imgBarRoad")->Get<float>("value"), Player().posNormalize, 1e-3f);
    // GetPos counts from 0 and the HUD from 1, so the leader is shown as 1.
    EXPECT_EQ(TextOf("UIMainGameplay/objPos/txtPos"), std::to_string(Race().GetPos() + 1));
    EXPECT_EQ(TextOf("UIMainGameplay/objPos/txtPosMax"), "/6");

    // Once the car has finished the HUD stands still, and shows what it showed at the line.
    Player().isWin = true;
    const int speed = shownSpeed();
    const float time = Hud().RaceTime();
    RunFor(0.5);
    EXPECT_EQ(shownSpeed(), speed);
    EXPECT_EQ(Hud().RaceTime(), time);
    Input().Release();
}

TEST_F(RaceFlow, TheNitroButtonShowsTheCountOrTheAdThatGivesTwo) {
    Quit();
    stored["Level"] = int64_t{2};
    // The free nitro of this level has been taken, so that the start adds none.
    stored["get_nitro"] = int64_t{1};
    Launch();
    DataUserManager& wallet = DataUserManager::Instance();
    wallet.data.nitro = 0;
    // The wallet is written behind the HUD's back, so the button is told to look at it again.
    Hud().CheckNitroImage();
    EXPECT_EQ(TextOf("UIMainGameplay/objBtnNitro/txtNitro"), "+2");
    EXPECT_TRUE(IsShown("UIMainGameplay/objBtnNitro/adsObj"));

    wallet.data.nitro = 2;
    Hud().CheckNitroImage();
    EXPECT_EQ(TextOf("UIMainGameplay/objBtnNitro/txtNitro"), "x2");
    EXPECT_FALSE(IsShown("UIMainGameplay/objBtnNitro/adsObj"));

    Start();
    // Firing takes one from the two in the wallet and leaves 1, while CheckNitro reports that a
    // nitro is burning.
    Race().CallNitro();
    EXPECT_TRUE(Race().CheckNitro());
    EXPECT_EQ(wallet.data.nitro, 1) << "a press fires one from the wallet";
    EXPECT_FALSE(IsShown("UIMainGameplay/objBtnNitro/txtNitro")) << "the count hides while the nitro burns";
}

TEST_F(RaceFlow, ThePlayersBubbleCarriesItsCountOfShieldsButNotWhileItOnlyCoversTheCar) {
    constexpr const char* count = "UINameTags/objTextShield";
    constexpr const char* number = "UINameTags/objTextShield/txtShield";
    ShieldController& bubble = *Player().shieldController;
    DataUserManager::Instance().data.shield = 2;
    Start();
    // The name tag is read after a frame has passed, so that it has caught up with the shield's
    // state; the later checks step for the same reason.
    Step();
    EXPECT_TRUE(IsShown(count));
    EXPECT_EQ(TextOf(number), "2") << "the wallet's";

    // The wallet still holds two shields here, so the count is hidden because of the kind of cover
    // and not because there is nothing to show.
    bubble.ShowShieldWhenRespawn();
    Step();
    EXPECT_FALSE(IsShown(count)) << "a respawn's cover costs nothing";
    bubble.HideShieldWhenRespawn();
    bubble.ShowShieldNitro();
    Step();
    EXPECT_TRUE(IsShown(count)) << "a nitro over shields of its own";
    bubble.HideShieldNitro();

    DataUserManager::Instance().data.shield = 0;
    bubble.CheckShield();
    // Gives the bubble time to go once the wallet is empty, so that what is active afterwards
    // comes from the nitro alone.
    RunFor(1);
    bubble.ShowShieldNitro();
    Step();
    EXPECT_TRUE(bubble.IsActive());
    EXPECT_FALSE(IsShown(count)) << "the unseen cover of a nitro with no shield";
    bubble.HideShieldNitro();

    // In the kart mode it counts what the boxes gave.
    DataModeGameController::Instance().SetModeGame(ModeGame::SuperKart);
    // Two boxes give a count of 2, one use leaves 1, and the second use ends the bubble, which
    // takes the count off the screen with it. The wallet's shields are at 0 throughout, so the
    // number cannot come from there.
    Player().ShowShieldSuperKart();
    Player().ShowShieldSuperKart();
    Step();
    EXPECT_TRUE(IsShown(count));
    EXPECT_EQ(TextOf(number), "2");
    bubble.UseShieldSuperKart();
    Step();
    EXPECT_EQ(TextOf(number), "1");
    bubble.UseShieldSuperKart();
    RunFor(1);
    EXPECT_FALSE(IsShown(count)) << "with the bubble";
}

TEST_F(RaceFlow, OnlyATwoLapTrackShowsItsLapsAndTheSecondOneIsAnnounced) {
    Hud().Appear();
    EXPECT_FALSE(IsShown("UIMainGameplay/objInfoLap"));

    Race().CurLevelmap()->levelConfig.lapsNumber = 2;
    // The lap display is set up as the HUD appears, so Appear has to run again after the track's
    // lap count changes.
    Hud().Appear();
    EXPECT_TRUE(IsShown("UIMainGameplay/objInfoLap"));
    EXPECT_EQ(TextOf("UIMainGameplay/objInfoLap/txtInfoLap"), "LAP <color=#FFD800>1</color>/2");

    Hud().ShowNoticeLapTwo();
    EXPECT_EQ(TextOf("UIMainGameplay/objInfoLap/txtInfoLap"), "LAP <color=#FFD800>2</color>/2");
    EXPECT_TRUE(IsShown("UIMainGameplay/objNoticeLap"));
    // The notice is still up after 1.5 seconds and gone after 1.7, so its end must fall between
    // the two.
    RunFor(1.5);
    EXPECT_TRUE(IsShown("UIMainGameplay/objNoticeLap"));
    RunFor(0.2);
    EXPECT_FALSE(IsShown("UIMainGameplay/objNoticeLap"));
}

TEST_F(RaceFlow, TheCountdownHoldsTheGameForThreeSecondsAndAThenActs) {
    Start();
    bool done = false;
    Hud().ShowCountDown([&done] { done = true; });
    EXPECT_EQ(Clock().Scale(), 0);
    // The countdown goes on while the clock's scale is 0, so it cannot be counting scaled time. It
    // shows 2 after 1.1 seconds, has not ended after 3.2 and has ended after 3.4; only then is the
    // scale back at 1 and the callback run.
    RunFor(1.1);
    EXPECT_EQ(TextOf("UIMainGameplay/objCountDown/txtCountDown"), "2");
    RunFor(2.1);
    EXPECT_FALSE(done);
    EXPECT_EQ(Clock().Scale(), 0);
    RunFor(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(Clock().Scale(), 1);
    EXPECT_FALSE(IsShown("UIMainGameplay/objCountDown"));
}

TEST_F(RaceFlow, TheRacesNativeAdComesTenSecondsInButNeverOnceTheHudHasGone) {
    DataUserManager::Instance().configTesting.levelShowImmersiveInGame = 1;
    Start();
    RunFor(9.9);
    EXPECT_FALSE(IsShown("UIMainGameplay/adsIMS/nativeAd"));
    RunFor(0.2);
    EXPECT_TRUE(IsShown("UIMainGameplay/adsIMS/nativeAd"));

    // The second race starts from a freshly prepared map and HUD, so the ad of the first one is
    // not left on the screen.
    Race().ReInitMap();
    Hud().Init();
    Race().StartButton();
    RunFor(5);
    Hud().DisAppear(false);
    RunFor(1);
    Hud().Init();
    // This makes 12 seconds since the second start, past the ten at which the ad would come. The
    // HUD is back by then, so a call that had outlived DisAppear would show here.
    RunFor(6);
    EXPECT_FALSE(IsShown("UIMainGameplay/adsIMS/nativeAd")) << "the call of the race that ended was cancelled";
}

TEST_F(RaceFlow, NoNativeAdComesWithoutAdsOrBeforeItsStage) {
    Prefs().SetInt("no_ads", 1);
    // The stage condition is met in this first half, so only no_ads can keep the ad away. The
    // second half turns that round: ads are allowed, and the stage is too low.
    DataUserManager::Instance().configTesting.levelShowImmersiveInGame = 1;
    Start();
    RunFor(11);
    EXPECT_FALSE(IsShown("UIMainGameplay/adsIMS/nativeAd"));

    Prefs().SetInt("no_ads", 0);
    DataUserManager::Instance().configTesting.levelShowImmersiveInGame = 2;
    Race().ReInitMap();
    Race().StartButton();
    RunFor(11);
    EXPECT_FALSE(IsShown("UIMainGameplay/adsIMS/nativeAd")) << "the first stage is below the second";
}

TEST_F(RaceFlow, ATimerBarShowsItselfWhenGivenAValueAndClampsIt) {
    SliderCustom& bar = Hud().sliderCustomNitro;
    // Hidden first, so that being active afterwards can only be the work of ChangeValue.
    bar.DeActive();
    bar.ChangeValue(1.7f);
    EXPECT_TRUE(bar.IsActive());
    // Values are held between 0 and 1: 1.7 is kept as 1, and -0.3 as 0.
    EXPECT_EQ(bar.CurValue(), 1);
    bar.ChangeValue(-0.3f);
    EXPECT_EQ(bar.GetValue(), 0);
}

} // namespace
} // namespace ribbon
