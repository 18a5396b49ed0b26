// A car that touches a hazard's damaging collider is wrecked, and comes back clear of it; one whose shield smashes a
// hazard finds it there again the next time round.

#include <fmt/format.h>

#include "engine/animation/NodeAnimator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/data/DataUserManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceFixture.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/race/car/RaceCar.h"
#include "game/race/track/TrackArt.h"
#include "game/race/track/TrackBuilder.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

constexpr double kFrame = 1.0 / 60; ///< seconds
constexpr float kCheckpoint = 100;  ///< metres along the road
// Metres as well. The hazard is 160 m past the checkpoint, so a car put back there is well out of
// its reach.
constexpr float kHazard = 260;

/// The colliders of every hazard of a track, and of what they have set loose.
std::vector<const Collider*> HazardColliders(const LevelMapControl& map) {
    std::vector<const Collider*> all;
    // The pointers are borrowed from the nodes. Bags, vehicles and shots come and go while the
    // clock runs, so callers gather the list anew instead of keeping it over a frame.
    for (const Node* node : map.hazards) std::ranges::copy(node->FindAll<Collider>(), std::back_inserter(all));
    return all;
}

/// A deadly collider of a hazard that stands on the road, at a car's height, now.
const Collider* DeadlyOnTheRoad(const LevelMapControl& map, const TrackArt& art) {
    for (const Collider* collider : HazardColliders(map)) {
        // Wall is the tag that wrecks a car; colliders tagged ObstacleNoDie are passed over, as
        // are those switched off at the moment.
        if (!collider->IsRunning() || collider->Tag() != RaceTag::Wall) continue;
        const SplineSample road = art.layout.At(map.GetCurrentLenght(collider->Center()));
        // Takes the collider's point nearest the middle of the road and turns it into the road's
        // own axes: x across to the right, y up and z along.
        const Vec3 local = road.InverseTransformPoint(collider->ClosestPoint(road.position));
        // On a road of width 7 the point must be less than 6 m from the middle, and between 1 m
        // below the surface and 1.2 m above it. A part swinging overhead or standing beside the
        // road does not count until it comes within a car's reach.
        if (std::abs(local.x) < art.layout.Width() - 1 && local.y < 1.2f && local.y > -1) return collider;
    }
    return nullptr;
}

/// A one-straight track with a checkpoint and then the hazard that an entry describes.
std::shared_ptr<TrackArt> HazardTrack(const char* kind, const char* entry) {
    // The entry follows a comma in the hazard's object, so it must hold at least one member and
    // come without braces of its own. Strict JSON allows no trailing comma.
    const std::string text = fmt::format(R"({{
      "theme": "City", "width": 7, "grid": 40, "finish": -100,
      "pieces": [{{"straight": 600, "with": [
        {{"checkpoint": {}, "respawn": "fixed_position"}},
        {{"hazard": "{}", "at": {}, {}}}
      ]}}]}})",
                                         kCheckpoint, kind, kHazard, entry);
    TrackFile file = TrackFile::FromJson(Json::Parse(text, "a test track", Json::Rules::Strict));
    // Set before the file is moved into the TrackArt, since the local one must not be used after
    // that.
    file.path = "Tracks/Test/Crash";
    return std::make_shared<TrackArt>(std::move(file));
}

// The name is both the kind of hazard written into the track and the end of the test's name, so it
// must be unique in the list and made of letters and digits only.
struct Case {
    const char* name;
    const char* entry; ///< members of the hazard's entry besides its place
};

class HazardCrash : public EngineTest, public testing::WithParamInterface<Case> {
protected:
    // Each case gets a fresh track and car. The map is initialised before the car takes a start
    // place from it, and the hazards are told that the race has started only once the car has
    // been.
    void SetUp() override {
        art = HazardTrack(GetParam().name, GetParam().entry);
        map = &BuildTrack(TestScene().Root(), *art);
        map->Init();
        car = &AddRaceCar(TestScene().Root(), "Car", false);
        // No race is running here to answer the question, so the car is simply told that play is
        // on.
        car->race.isGameplay = [] { return true; };
        car->SetLevelMap(*map);
        car->SetPosition(*map->startPos[0]);
        car->Init(nullptr, 0, false);
        car->maxSpeedKm = 150;
        car->CallStart();
        map->InitObstacleWhenStart();
    }

    std::vector<const Collider*> Colliders() const { return HazardColliders(*map); }
    const Collider* DeadlyOnTheRoad() const { return ribbon::DeadlyOnTheRoad(*map, *art); }

    // The art is held here for as long as the test lasts. The map and car below are only borrowed
    // from nodes of the test scene.
    std::shared_ptr<TrackArt> art;
    LevelMapControl* map = nullptr;
    CarController* car = nullptr;
};

TEST_P(HazardCrash, ACarThatTouchesItIsWreckedAndComesBackAtTheCheckpointClearOfIt) {
    // Through the checkpoint first, then held there.
    const SplineSample before = art->layout.At(kCheckpoint - 4);
    // Set down 0.6 m above the road and 4 m before the checkpoint. At 20 m/s it crosses after 0.2
    // s, well within the half second that follows.
    car->rigid.Teleport(before.position + before.up * 0.6f, LookRotation(before.forward, before.up));
    car->rigid.SetVelocity(before.forward * 20.f);
    RunFor(0.5);
    // Crossing the checkpoint gave the car that checkpoint's way of coming back. The rest of the
    // test depends on it, so it stops here if the crossing did not register.
    ASSERT_EQ(car->spawnType, SpawnObjectType::fixed_position);
    // Holds the car between the checkpoint and the hazard. Waiting for the danger can take up to
    // 20 s, in which a driving car would reach it by itself.
    car->isAccelerating = false;
    car->rigid.SetVelocity(Vec3(0));

    const Collider* deadly = nullptr;
    // The condition also stores the collider it found. The pointer is used at once, before another
    // frame can remove what it points to.
    ASSERT_TRUE(RunUntil([&] { return (deadly = DeadlyOnTheRoad()) != nullptr; }, 20)) << "it never reached the road";
    // The car arrives there on the road at speed, as if it had driven there.
    const SplineSample road = art->layout.At(map->GetCurrentLenght(deadly->Center()));
    const Vec3 local = road.InverseTransformPoint(deadly->ClosestPoint(road.position));
    // Keeps the danger's place across the road but sets the car at driving height, one metre short
    // of it. At 20 m/s that metre takes three frames, too few for most movers to get out of the
    // way.
    car->rigid.Teleport(road.TransformPoint({local.x, 0.6f, local.z - 1}), LookRotation(road.forward, road.up));
    car->rigid.SetVelocity(road.forward * 20.f);
    car->isAccelerating = true;
    ASSERT_TRUE(RunUntil([&] { return car->isDie; }, 1)) << "touching it wrecks the car";

    // The wreck lasts a while before the car is put back, and the position below means something
    // only after that.
    ASSERT_TRUE(RunUntil([&] { return !car->isDie; }, 4));
    const float back = map->GetCurrentLenght(car->GetNode().Position());
    EXPECT_NEAR(back, kCheckpoint, 5) << "at the checkpoint, where it died it would die again";
    // Where it comes back nothing of the hazard reaches, deadly or not.
    for (const Collider* collider : Colliders()) {
        // Looks at the obstacle layer whatever the tag, so parts that merely push a car count too.
        // Colliders that are switched off cannot touch it and are left out.
        if (!collider->IsRunning() || !collider->IsOn(MaskOf(RaceLayer::Obstacle))) continue;
        EXPECT_GT(glm::distance(collider->ClosestPoint(car->GetNode().Position()), car->GetNode().Position()), 20)
            << collider->GetNode().name;
    }
}

// Every entry has to bring a deadly part onto the road within the 20 s the test waits. Some
// hazards stand outside the road, such as the rotator at -10.8, and qualify only when a part of
// them reaches in.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, HazardCrash,
    testing::Values(Case{"attacker", R"("offset": -3, "model": "City/barrierArm", "pause": 1, "on": 2)"},
                    Case{"garbage", R"("offset": 4)"}, Case{"traffic", R"("lanes": [0], "gap": [0.5, 1])"},
                    Case{"ball", R"("side": "right")"}, Case{"shooter", R"("spread": 2, "strike": 40)"},
                    Case{"gun", R"("side": "left", "every": 1)"}, Case{"rocket", R"("offset": 2)"},
                    Case{"flame", R"("offset": -3)"}, Case{"rotator", R"("offset": -10.8, "speed": 120)"},
                    Case{"traveller", R"("path": [[-8, 1, 0], [8, 1, 0]], "speed": 4)"},
                    Case{"figures", R"("offset": -8.6, "count": 2)"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ribbon

namespace ribbon {
namespace {

// Puts four kinds of hazard on one track, to see what they leave behind when the track goes and
// another is built from the same art.
class HazardRace : public EngineTest {
protected:
    // This text does not pass through fmt, so its braces are single, unlike those in HazardTrack.
    static constexpr std::string_view kTrack = R"({
      "theme": "City", "width": 7, "grid": 40, "finish": -100,
      "pieces": [{"straight": 700, "with": [
        {"checkpoint": 100, "respawn": "fixed_position"},
        {"hazard": "garbage", "at": 200, "offset": 4, "every": 3},
        {"hazard": "traffic", "at": 300, "gap": [0.5, 1]},
        {"hazard": "shooter", "at": 450},
        {"hazard": "ball", "at": 550, "two": true}
      ]}]})";

    HazardRace() {
        TrackFile file = TrackFile::FromJson(Json::Parse(kTrack, "a test track", Json::Rules::Strict));
        file.path = "Tracks/Test/Race";
        art = std::make_shared<TrackArt>(std::move(file));
    }

    /// What the hazards of a track have set loose: vehicles, bags, shots and balls on their way.
    static int Loose(const LevelMapControl& map) {
        int count = 0;
        for (const Node* node : map.hazards) {
            // Adds one for each body whose node is switched on along with all its parents. Shots
            // waiting unused in a pool are switched off and so do not count.
            for (const RigidBody* body : node->FindAll<RigidBody>()) count += body->GetNode().IsActiveInHierarchy();
        }
        return count;
    }

    std::shared_ptr<TrackArt> art;
};

TEST_F(HazardRace, EachRaceStartsItsHazardsAfreshAndABagIsOnlyKnockedAside) {
    LevelMapControl& first = BuildTrack(TestScene().Root(), *art);
    first.Init();
    EXPECT_EQ(Loose(first), 0) << "nothing is under way before the race";
    RunFor(12);
    EXPECT_GT(Loose(first), 4) << "traffic, bags, shots and balls are under way";

    // A car that drives into the spilt bags is not wrecked by them.
    const Collider* bag = nullptr;
    // The search runs on after a match, so the bag used is the last one found. No frame is run
    // between here and the drive at it, which keeps the pointer good.
    for (const Node* node : first.hazards) {
        for (const Collider* collider : node->FindAll<Collider>())
            if (collider->Tag() == RaceTag::ObstacleNoDie && collider->IsRunning()) bag = collider;
    }
    ASSERT_TRUE(bag);
    CarController& car = AddRaceCar(TestScene().Root(), "Car", false);
    car.race.isGameplay = [] { return true; };
    car.SetLevelMap(first);
    car.SetPosition(*first.startPos[0]);
    car.Init(nullptr, 0, false);
    car.CallStart();
    // The track is one straight along +z, so no rotation is needed. The car starts 3 m short of
    // the bag, and half a second at 15 m/s covers 7.5 m, enough to drive right into it.
    car.rigid.Teleport(bag->Center() - Vec3(0, 0, 3) + Vec3(0, 0.5f, 0), kNoRotation);
    car.rigid.SetVelocity({0, 0, 15});
    RunFor(0.5);
    EXPECT_FALSE(car.isDie);
    // The car goes first, because it was given the map that is destroyed next.
    car.GetNode().Destroy();

    // A Ref turns false once what it refers to has gone, where a plain reference could not be
    // tested. The step after Destroy lets the removal finish.
    const Ref<LevelMapControl> gone = first;
    first.GetNode().Destroy();
    Step();
    LevelMapControl& second = BuildTrack(TestScene().Root(), *art);
    second.Init();
    EXPECT_FALSE(gone) << "what the last race set loose went with its track";
    EXPECT_EQ(Loose(second), 0) << "the next race begins with none of it";
}

} // namespace
} // namespace ribbon

namespace ribbon {
namespace {

/// How a hazard comes back after a shield has smashed it.
enum class Back {
    InPlace,     ///< where it stood, once no car is near it
    OnItsBeat,   ///< where it stood, at its next turn, whoever is near
    FromItsStart ///< from where its travel always starts
};

// The entry is written into HazardTrack's JSON as in the crash tests. The limit is counted from
// the moment the car is parked far away, so it has to cover the longest wait that kind of hazard
// may need.
struct SmashCase {
    const char* name;
    const char* entry;
    Back back;
    double within; ///< seconds after the car has left it
};

/// The player's car, its shield up from the wallet, smashes a hazard on the road.
class HazardSmash : public PlayerCarTest, public testing::WithParamInterface<SmashCase> {
protected:
    void SetUp() override {
        PlayerCarTest::SetUp();
        art = HazardTrack(GetParam().name, GetParam().entry);
        // The race hangs below the kept scene's root and not in the test scene, which is why
        // TearDown destroys it by hand.
        root = &Scenes().Kept().Root().AddChild("Race");
        map = &BuildTrack(*root, *art);
        map->Init();
        car = &AddRaceCar(*root, "Player", true);
        car->race.isGameplay = [] { return true; };
        car->SetLevelMap(*map);
        car->SetPosition(*map->startPos[0]);
        car->Init(nullptr, 0, false);
        car->CallStart();
        map->InitObstacleWhenStart();
        // The wallet is shared by the whole program, so it is set afresh for each case, and before
        // the shield is raised from it.
        DataUserManager::Instance().data.shield = 5;
        car->InitShield();
    }

    void TearDown() override {
        // Runs before the base class tears down, while the scene that holds the race is still
        // there.
        root->Destroy();
        PlayerCarTest::TearDown();
    }

    /// Still, on the road, `distance` metres along it and `across` to the right of its middle.
    void Park(float distance, float across) {
        const SplineSample road = art->layout.At(distance);
        // With no drive and no speed the car stays put, so whatever touches it has come to it.
        car->isAccelerating = false;
        car->rigid.Teleport(road.TransformPoint({across, 0.6f, 0}), LookRotation(road.forward, road.up));
        car->rigid.SetVelocity(Vec3(0));
    }

    std::shared_ptr<TrackArt> art;
    Node* root = nullptr;
    LevelMapControl* map = nullptr;
    CarController* car = nullptr;
};

TEST_P(HazardSmash, WhatTheShieldSmashedIsThereAgainForTheCarsBehindAndTheNextLap) {
    RunFor(0.5); // every hazard has begun its own work
    const Collider* deadly = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (deadly = DeadlyOnTheRoad(*map, *art)) != nullptr; }, 20));
    // Held through the smash and the return. This works because smashing switches the node off and
    // leaves it in existence.
    Node& part = deadly->GetNode();
    const SplineSample road = art->layout.At(map->GetCurrentLenght(deadly->Center()));
    const Vec3 local = road.InverseTransformPoint(deadly->ClosestPoint(road.position));
    const float at = map->GetCurrentLenght(road.position);
    // Waits in the danger's path at the same place across the road, so that the hazard's own part
    // meets the shield.
    Park(at, local.x);
    ASSERT_TRUE(RunUntil([&] { return !part.IsActive(); }, 1)) << "the shield smashes it";
    const Vec3 smashedAt = part.Position();
    EXPECT_FALSE(car->isDie);
    // One smash costs one of the five shields. The same number is checked again at the end, so a
    // second contact on the way would show.
    EXPECT_EQ(DataUserManager::Instance().data.shield, 4);

    if (GetParam().back == Back::InPlace) {
        // Five seconds is longer than the 4 s allowed to these hazards once the car has left, so
        // it is the car's presence that holds them back and not a slow timer.
        RunFor(5);
        EXPECT_FALSE(part.IsActive()) << "it never comes back round a car";
    }
    // Goes to 40 m, which is 220 m before the hazard and short of the checkpoint.
    Park(kCheckpoint - 60, 0);
    ASSERT_TRUE(RunUntil([&] { return part.IsActive(); }, GetParam().within)) << "it comes back";
    // An active node is not enough: cars behind meet the hazard only if a collider below it runs
    // again.
    EXPECT_TRUE(std::ranges::any_of(part.FindAll<Collider>(), [](const Collider* c) { return c->IsRunning(); }));
    // Measured in the frame of its return, before a mover has gone far. The traveller, for one,
    // starts 14 m aside but is found when its near side is within 6 m of the middle.
    const float moved = glm::distance(part.Position(), smashedAt);
    if (GetParam().back == Back::FromItsStart) {
        EXPECT_GT(moved, 3) << "from the start of its way, not from where it was smashed";
    } else {
        EXPECT_LT(moved, 0.1f) << "where it stood";
    }
    EXPECT_EQ(DataUserManager::Instance().data.shield, 4) << "nothing else met the shield";
}

// The limits follow from the entries. The attacker rests for 1 s and is out for 2 s, so 3.5 s
// covers a full round. The traveller waits its delay of 1 s and gets half a second more.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, HazardSmash,
    testing::Values(
        SmashCase{"rotator", R"("offset": -10.8, "speed": 120)", Back::InPlace, 4},
        SmashCase{"garbage", R"("offset": 4)", Back::InPlace, 4},
        SmashCase{"ball", R"("side": "right")", Back::FromItsStart, 1},
        SmashCase{"traveller", R"("path": [[-14, 1, 0], [14, 1, 0]], "speed": 6, "delay": 1)", Back::FromItsStart, 1.5},
        SmashCase{"attacker", R"("offset": -3, "model": "City/barrierArm", "pause": 1, "on": 2)", Back::OnItsBeat, 3.5},
        SmashCase{"flame", R"("offset": -3)", Back::OnItsBeat, 5},
        SmashCase{"figures", R"("offset": 8.6, "count": 1)", Back::InPlace, 4}),
    [](const testing::TestParamInfo<SmashCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ribbon

namespace ribbon {
namespace {

class HazardFigures : public EngineTest {};

TEST_F(HazardFigures, EachSwingsItsOwnWayOutOfStepAndReachesNoNearerTheMiddleThanTheKerbsSide) {
    // The figures stand at 8.6 m, outside a road of width 7. A swing comes every 10 s, longer than
    // the 8 s watched, and each figure draws its first delay between 0.2 and 1.4 s.
    const auto art = HazardTrack("figures", R"("offset": 8.6, "count": 3, "every": 10, "delay": [0.2, 1.4])");
    LevelMapControl& map = BuildTrack(TestScene().Root(), *art);
    map.Init();
    std::vector<NodeAnimator*> animators;
    for (const Node* node : map.hazards)
        std::ranges::copy(node->FindAll<NodeAnimator>(), std::back_inserter(animators));
    ASSERT_EQ(animators.size(), 3u);
    // Below zero means not seen to start yet, so the loop keeps just the first time for each
    // figure.
    std::vector<double> started(3, -1);
    float nearest = 100;
    for (double t = 0; t < 8; t += kFrame) {
        Step();
        for (size_t i = 0; i < 3; ++i) {
            // Figure i must play the state that ends in its own number, Ske0 to Ske2. Now is
            // compared with the delays as it stands, so the clock has to start from zero with the
            // test.
            if (started[i] < 0 && animators[i]->State() == fmt::format("Ske{}", i)) started[i] = Clock().Now();
        }
        for (const Collider* collider : HazardColliders(map)) {
            if (collider->Tag() != RaceTag::Wall || !collider->IsRunning()) continue;
            const SplineSample road = art->layout.At(map.GetCurrentLenght(collider->Center()));
            // The figures are on the right, where x is positive, so the smallest x over all frames
            // is the closest that a deadly part came to the middle.
            nearest = std::min(nearest, road.InverseTransformPoint(collider->ClosestPoint(road.position)).x);
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GE(started[i], 0.2 - kFrame) << "figure " << i << " plays its own way, after its delay";
        EXPECT_LE(started[i], 1.4 + 2 * kFrame) << i;
    }
    // Two random delays may fall in the same frame by chance, so only all three together count as
    // being in step.
    EXPECT_FALSE(started[0] == started[1] && started[1] == started[2]) << "not all in step";
    // Reaching 4.8 m from the middle is 2.2 m in from the edge of a road of width 7, which leaves
    // the inner part free to drive on.
    EXPECT_NEAR(nearest, 4.8f, 0.3f) << "it reaches over the kerb's side of the road, and no further";
}

} // namespace
} // namespace ribbon

namespace ribbon {
namespace {

class HazardCue : public EngineTest {};

TEST_F(HazardCue, ATurretThatWaitsForTheCarsIsQuietUntilTheFirstCrossesItsPlaceThenFiresOn) {
    // A negative place counts back from the hazard: it stands at 260 m, so the cue lies at 140 m.
    const auto art = HazardTrack("shooter", R"("when": -120)");
    LevelMapControl& map = BuildTrack(TestScene().Root(), *art);
    map.Init();
    const auto shots = [&map] {
        int flying = 0;
        for (const Node* node : map.hazards) {
            for (const RigidBody* body : node->FindAll<RigidBody>()) flying += body->GetNode().IsActiveInHierarchy();
        }
        return flying;
    };
    RunFor(3);
    EXPECT_EQ(shots(), 0) << "nothing has come by";
    CarController& car = AddRaceCar(TestScene().Root(), "Car", false);
    car.race.isGameplay = [] { return true; };
    car.SetLevelMap(map);
    car.SetPosition(*map.startPos[0]);
    car.Init(nullptr, 0, false);
    car.maxSpeedKm = 150;
    car.CallStart();
    const SplineSample before = art->layout.At(kHazard - 125);
    // Starts at 135 m, 5 m before the cue. At 20 m/s it crosses after a quarter of a second, which
    // leaves most of the following second for firing.
    car.rigid.Teleport(before.position + before.up * 0.6f, LookRotation(before.forward, before.up));
    car.rigid.SetVelocity(before.forward * 20.f);
    car.isAccelerating = true;
    RunFor(1);
    EXPECT_GT(shots(), 2) << "the car that crossed set it firing";
    // Removing the car shows that the cue is a switch thrown once and not a check that a car is
    // still near.
    car.GetNode().Destroy();
    RunFor(6);
    EXPECT_GT(shots(), 2) << "and it fires on when the car has gone";
}

} // namespace
} // namespace ribbon
