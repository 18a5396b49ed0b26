/*
 * Drives the player's car down a straight proving track inside the running game and checks what a
 * race leaves behind in the wallet, the quests, the results and the analytics log. The fixture
 * swaps the car's race callbacks for recorders that write into its own fields, so a test reads
 * those fields instead of the screen. A test usually prepares stored data and barriers first,
 * opens the throttle with Drive, lets game time pass with RunFor or RunUntil, and then compares.
 * Wallet, quest and log values are shared by the whole game, so tests that loop over cases compare
 * against a count or set the value anew.
 */
#include "art/cars/CarSkin.h"
#include "engine/physics/Collider.h"
#include "engine/time/FrameClock.h"
#include "game/cars/CarBody.h"
#include "game/cars/CarRender.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/ConfigTesting.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/race/RaceFixture.h"
#include "game/race/RaceTags.h"
#include "game/race/props/ItemCoinMachine.h"
#include "game/race/skills/ShieldController.h"
#include "game/race/sound/AudioListenPos.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteConfigController.h"

namespace ribbon {
namespace {

/// The player's car on a straight, driving, with the results and the camera's nitro watched.
class PlayerCar : public PlayerCarTest {
protected:
    void SetUp() override {
        PlayerCarTest::SetUp();
        // The base SetUp has to come first: the track hangs its nodes under the scenes of the app
        // that it starts.
        RaceTrack& race = Track(proving::Straight());
        // Place 3 of the grid. The speed of 0 is not applied, because AddCar sets a top speed only
        // on cars that are not the player's.
        car = &race.AddCar(3, 0, true);
        // The recorders go in after AddCar has already called Init, so nothing that the first Init
        // asks for is counted.
        car->race.startNitro = [this] { nitroView = true; };
        car->race.endNitro = [this] { nitroView = false; };
        car->race.nitroBar = [this](std::optional<float> fill) { nitroBar = fill; };
        car->race.checkNitroImage = [this] { ++nitroButtonChecks; };
        car->race.setTextShield = [this](bool) { ++shieldTexts; };
        car->race.endGameHud = [this] { hudEnded = true; };
        car->race.showEndgame = [this](int pos) { results = pos; };
        car->race.setGameStateEndgame = [this] { ended = true; };
        // Every crash may ask for an ad.
        RemoteConfigController::Instance().values.ads_config =
            R"({"StructAds": {"gameplay_die": {"IsShow": true, "TimeShow": 0, "LevelUnlock": 0}}})";
        AdsManager::Instance().Init();
    }

    void Drive() {
        track->Start();
        car->isAccelerating = true;
    }

    // Reads the whole log again on each call and counts from the start of the test, so a test that
    // needs one crash's share must subtract an earlier count.
    size_t CrashAds() const {
        return std::ranges::count_if(Events("ad_status"), [](const std::string& line) {
            return line.find("gameplay_die") != std::string::npos;
        });
    }

    // Points into the track's nodes and is not owned here.
    CarController* car = nullptr;
    bool nitroView = false;
    // Empty when the bar is switched off, otherwise the share still filled.
    std::optional<float> nitroBar;
    int nitroButtonChecks = 0;
    int shieldTexts = 0;
    bool hudEnded = false;
    // Stays empty until the results are asked for; the first place is 0, which is why an empty
    // value and a win must be told apart.
    std::optional<int> results;
    bool ended = false;
};

TEST_F(PlayerCar, TakesTheTopSpeedOfTheSelectedCarWithItsUpgrades) {
    EXPECT_EQ(car->maxSpeedKm, 150) << "the first car, not yet upgraded";
}

// Follows one nitro from the call to its end: paid at once, draining after a second, and over
// without any further call.
TEST_F(PlayerCar, ANitroComesOutOfTheWalletWidensTheViewAndCoversTheCar) {
    DataUserManager::Instance().data.nitro = 2;
    Drive();
    RunFor(1);
    car->CallNitro();
    EXPECT_EQ(DataUserManager::Instance().data.nitro, 1);
    EXPECT_TRUE(nitroView);
    EXPECT_TRUE(car->shieldController->IsActive()) << "the unseen cover in front of the car";
    EXPECT_FALSE(car->shieldController->ojbShield.IsActive());
    RunFor(1);
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_TRUE(nitroBar);
    EXPECT_LT(*nitroBar, 0.8f);
    const std::vector<std::string> logged = Events("nitroLevel");
    ASSERT_EQ(logged.size(), 1u);

    // With the second already run, this is 4.2 s after CallNitro.
    RunFor(3.2);
    EXPECT_FALSE(car->isNitro);
    EXPECT_FALSE(nitroView);
    EXPECT_FALSE(nitroBar) << "the bar is switched off";
    EXPECT_GE(nitroButtonChecks, 1);
    EXPECT_FALSE(car->shieldController->IsActive());
}

TEST_F(PlayerCar, StoredShieldsSmashOneWallEachAndThenTheCarIsWrecked) {
    DataUserManager::Instance().data.shield = 2;
    // The car was initialised in SetUp, before the wallet held these two shields, so they are
    // taken up here.
    car->InitShield();
    std::vector<Node*> walls;
    // Three walls against two shields: those at 150 and 250 m cost one each, and the one at 350 m
    // finds none left.
    for (const float at : {150.f, 250.f, 350.f}) walls.push_back(&track->AddBarrier(at, RaceTag::Wall, true));
    Drive();
    ASSERT_TRUE(RunUntil([&] { return car->isDie; }, 20));
    EXPECT_FALSE(walls[0]->IsActive());
    EXPECT_FALSE(walls[1]->IsActive());
    EXPECT_TRUE(walls[2]->IsActive());
    EXPECT_NEAR(track->DistanceOf(*car), 350, 5);
    EXPECT_EQ(DataUserManager::Instance().data.shield, 0);
    // One update for each shield spent; the InitShield call above is inside the count and adds
    // nothing to it.
    EXPECT_EQ(shieldTexts, 2);
}

TEST_F(PlayerCar, AShieldDoesNotSaveTheCarFromWhatNoShieldSmashes) {
    // Covers the tag that no shield smashes both as a trigger and as a solid, and then a second
    // such tag as a solid.
    for (const auto& [tag, trigger] :
         {std::pair{RaceTag::WallNoRender, true}, {RaceTag::WallNoRender, false}, {RaceTag::TargetDestroy, false}}) {
        DataUserManager::Instance().data.shield = 5;
        // Each round starts from the grid again with a fresh Init, since the round before ended in
        // a wreck near 200 m.
        car->SetPosition(*track->map.startPos[3]);
        car->Init(nullptr, 0, false);
        car->InitShield();
        Node& wall = track->AddBarrier(200, tag, trigger);
        Drive();
        EXPECT_TRUE(RunUntil([&] { return car->isDie; }, 10)) << tag;
        EXPECT_TRUE(wall.IsActive());
        EXPECT_EQ(DataUserManager::Instance().data.shield, 5) << tag;
        // The barrier goes before time runs on, so that the car cannot meet it again while the
        // wreck plays out.
        wall.Destroy();
        RunFor(1.5);
    }
}

TEST_F(PlayerCar, ARespawnedCarIsCoveredForAMomentForNothing) {
    // With an empty wallet, whatever smashes the later wall can only be the cover given at the
    // respawn.
    DataUserManager::Instance().data.shield = 0;
    const ConfigTesting& testing = DataUserManager::Instance().configTesting;
    ASSERT_TRUE(testing.isShieldWhenRespawn);
    Node& wreck = track->AddBarrier(200, RaceTag::WallNoRender, true);
    Drive();
    ASSERT_TRUE(RunUntil([&] { return car->isDie; }, 10));
    // Put away while the car is still wrecked, or the respawned car could run into it again.
    wreck.SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return !car->isDie; }, 3));
    EXPECT_TRUE(car->shieldController->IsActive());
    Node& wall = track->AddBarrier(track->DistanceOf(*car) + 20, RaceTag::Wall, true);
    // Stops half a second before the cover should end; the further second below then ends half a
    // second after it.
    RunFor(testing.timeShieldWhenRespawn - 0.5);
    EXPECT_FALSE(car->isDie);
    EXPECT_FALSE(wall.IsActive()) << "smashed by the cover";
    EXPECT_EQ(DataUserManager::Instance().data.shield, 0);
    RunFor(1);
    EXPECT_FALSE(car->shieldController->IsActive());
}

// The setting moves the ad between two moments but must not change the number: one for each death,
// whichever way it is set.
TEST_F(PlayerCar, EachDeathAsksForOneAdAtTheCrashOrAtTheRespawn) {
    for (const bool atCrash : {true, false}) {
        DataUserManager::Instance().isShowAdsWhenDie = atCrash;
        car->SetPosition(*track->map.startPos[3]);
        car->Init(nullptr, 0, false);
        Node& wall = track->AddBarrier(150, RaceTag::WallNoRender, true);
        Drive();
        // The log keeps the first round's ad, so the second round has to count from here.
        const size_t before = CrashAds();
        ASSERT_TRUE(RunUntil([&] { return car->isDie; }, 10));
        EXPECT_EQ(CrashAds(), before + (atCrash ? 1 : 0));
        wall.Destroy();
        ASSERT_TRUE(RunUntil([&] { return !car->isDie; }, 3));
        EXPECT_EQ(CrashAds(), before + 1) << (atCrash ? "at the crash" : "at the respawn");
        // Also added up over both rounds: one event after the first death, two after the second.
        EXPECT_EQ(Events("checkpoint").size(), atCrash ? 1u : 2u);
    }
}

TEST_F(PlayerCar, CrossingTheLineEndsTheRaceAndThreeSecondsLaterTheResultsShow) {
    const int level = DataLevelManager::Instance().level;
    // The place comes from the size of this table, so an empty one makes the car first, with pos
    // 0.
    track->finishers.clear();
    car->maxSpeedKm = 250;
    Drive();
    ASSERT_TRUE(RunUntil([&] { return car->isWin; }, 30));
    EXPECT_TRUE(hudEnded);
    EXPECT_EQ(car->pos, 0);
    EXPECT_EQ(Events("level_status").size(), 1u);
    // The two waits bracket the delay: nothing at 2.8 s, results by 3.2 s.
    RunFor(2.8);
    EXPECT_FALSE(results);
    RunFor(0.4);
    // An empty optional never equals 0, so this proves both that the results came and that they
    // show the first place.
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(ended);
    EXPECT_EQ(DataLevelManager::Instance().level, level + 1);
}

TEST_F(PlayerCar, AFinishedRaceCountsForTheQuestsAndAKartRaceAlsoForTheKartQuest) {
    DataLevelManager::Instance().level = 3;
    DataModeGameController::Instance().SetModeGame(ModeGame::SuperKart);
    const auto count = [](Quest quest) {
        // A quest missing from the table makes at throw, so it cannot pass for a count of 0.
        return DataDailyQuestManager::Instance().dataUser.dicData.at(quest).curValue;
    };
    car->maxSpeedKm = 250;
    Drive();
    ASSERT_TRUE(RunUntil([&] { return car->isWin; }, 30));
    EXPECT_EQ(count(Quest::Race), 1);
    EXPECT_EQ(count(Quest::SuperKart), 1);
    // The control: a quest that has nothing to do with finishing stays where it was.
    EXPECT_EQ(count(Quest::DestroyTank), 0);
}

TEST_F(PlayerCar, KnockingOverAnObstacleThatWrecksNoCarCountsForItsQuest) {
    DataLevelManager::Instance().level = 3;
    // A reference, so that the wait below sees the count change while the race runs.
    const DataQuest& knocked = DataDailyQuestManager::Instance().dataUser.dicData.at(Quest::CrashObstacle);
    track->AddBarrier(120, RaceTag::ObstacleNoDie, false, 4, 1);
    car->maxSpeedKm = 150;
    Drive();
    ASSERT_TRUE(RunUntil([&] { return knocked.curValue > 0; }, 10));
    EXPECT_EQ(knocked.curValue, 1);
    EXPECT_FALSE(car->isDie);
}

TEST_F(PlayerCar, PicksUpTheLuckyCoinButNoMoreThanThree) {
    DataLuckyMachine& lucky = DataLuckyMachine::Instance();
    // One below the limit: the coin at 150 m makes it 3, and the one at 250 m must leave it there.
    lucky.numberCoinLuckyMachine = 2;
    std::vector<ItemCoinMachine*> coins;
    for (const float distance : {150.f, 250.f}) {
        Node& node = track->root.AddChild("Coin");
        const SplineSample at = track->RoadAt(distance);
        node.SetPose(at.position, LookRotation(at.forward, at.up));
        node.tag = RaceTag::CoinMachine;
        // Twenty metres across, so the car drives through it without steering.
        auto& trigger = node.Add<Collider>(ColliderSettings{.shape = BoxShape{{20, 3, 2}}, .isTrigger = true});
        coins.push_back(&node.Add<ItemCoinMachine>(trigger, node.AddChild("Look")));
    }
    Drive();
    ASSERT_TRUE(RunUntil([&] { return track->DistanceOf(*car) > 300; }, 15));
    EXPECT_EQ(lucky.numberCoinLuckyMachine, 3);
    // Both coins are spent, even the second, which added nothing.
    for (const ItemCoinMachine* coin : coins) EXPECT_FALSE(coin->GetNode().Find<Collider>()->IsRunning());
}

TEST_F(PlayerCar, TheEarsRideOnTheCarAndStayWhereItWasWrecked) {
    const Node& ears = *car->audioListenPos->GetNode().Parent();
    EXPECT_EQ(&ears, &car->GetNode());
    Node& wall = track->AddBarrier(200, RaceTag::WallNoRender, true);
    Drive();
    ASSERT_TRUE(RunUntil([&] { return car->isDie; }, 10));
    const Vec3 wreck = car->audioListenPos->GetNode().Position();
    // Once wrecked, the listener hangs from another node, so the wreck's further movement no
    // longer carries it along.
    EXPECT_NE(car->audioListenPos->GetNode().Parent(), &car->GetNode());
    RunFor(0.5);
    EXPECT_EQ(car->audioListenPos->GetNode().Position(), wreck);
    wall.SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return !car->isDie; }, 3));
    EXPECT_EQ(car->audioListenPos->GetNode().Parent(), &car->GetNode());
}

TEST_F(PlayerCar, TakesOverTheBodyThatItsSlotShowsAndTurnsItsWheels) {
    CarRender& slot = *car->GetNode().Find<CarRender>();
    // The fourth argument picks the skin and the last one the neon, where 0 means none.
    slot.RenderCar(4, 2, 1, 3, 2);
    const CarBody& body = *slot.objBody;
    EXPECT_EQ(car->parNitro, body.parNitro);
    EXPECT_EQ(car->parSmoke, body.parSmoke);
    EXPECT_EQ(car->objNeon.Get(), slot.neonObj.Get());
    EXPECT_NEAR(car->centerOfMass.y, body.centerOfMass.LocalPosition().y, 1e-4);
    EXPECT_EQ(car->wheelsTransform, slot.parrentWheelRender);

    slot.RenderCar(4, 2, 1, 3, 0);
    EXPECT_FALSE(car->objNeon) << "no neon, none to light";
    Drive();
    RunFor(1);
    // Taken one step before the comparison, so the angle is what a single step turns the wheel,
    // and more than one degree is expected.
    const Quat rolled = car->wheelsTransform[2]->LocalRotation();
    Step();
    EXPECT_GT(Angle(car->wheelsTransform[2]->LocalRotation(), rolled), 1) << "the wheels roll with the car";
}

TEST_F(PlayerCar, ItsOwnPaintMirrorsAStreamingPictureFromTheStartToTheWin) {
    CarRender& slot = *car->GetNode().Find<CarRender>();
    const auto skinOf = [](int skin) {
        // Gives the shared skin, so comparing it with the car's paint tells whether the two are
        // the same object.
        return art::LoadSkin(CarSkinDatabaseManager::Instance().GetMaterialSkin(skin));
    };
    // Looks the paint up on each call, because a new skin replaces it during the test.
    const auto paint = [&] { return slot.objBody->Paint(); };
    slot.RenderCar(0, 0, 1, 3, 0);
    car->SetMaterialCar();
    car->SetActiveFakeReflection(false);
    ASSERT_NE(paint(), skinOf(3)) << "a paint of its own";
    EXPECT_EQ(paint()->color.Rgba(), skinOf(3)->color.Rgba());
    EXPECT_EQ(paint()->texture, skinOf(3)->texture);
    EXPECT_FALSE(paint()->isUseReflectTexture) << "off on the grid";
    ASSERT_TRUE(paint()->reflection);

    car->maxSpeedKm = 250;
    Drive();
    car->SetActiveFakeReflection(true);
    EXPECT_TRUE(paint()->isUseReflectTexture);
    ASSERT_TRUE(RunUntil([&] { return car->speedKmPerHour > 120; }, 10));
    // Down the straight, past 100 km/h, the picture streams one hundredth of its height a step and does not lean.
    const Vec2 before = paint()->reflectionOffset;
    Step();
    const Vec2 after = paint()->reflectionOffset;
    // fract undoes the wrap of the offset: a step from 0.005 to 0.995 differs by -0.99, whose
    // fract is again 0.01.
    EXPECT_NEAR(glm::fract(before.y - after.y), 0.01f, 1e-4);
    EXPECT_NEAR(after.x, before.x, 1e-3);

    // A new skin brings a new paint of its own that still mirrors.
    slot.RenderCar(0, 0, 1, 5, 0);
    // The car gets a step to notice the new skin and make its own paint from it.
    Step();
    EXPECT_EQ(paint()->color.Rgba(), skinOf(5)->color.Rgba());
    EXPECT_TRUE(paint()->isUseReflectTexture);
    // The skin that rivals, the garage and pictures share keeps its plain paint.
    EXPECT_FALSE(skinOf(5)->isUseReflectTexture);
    EXPECT_EQ(skinOf(5)->reflectionOffset, Vec2(0));

    ASSERT_TRUE(RunUntil([&] { return results.has_value(); }, 40));
    EXPECT_FALSE(paint()->isUseReflectTexture) << "off at the win";
}

} // namespace
} // namespace ribbon
