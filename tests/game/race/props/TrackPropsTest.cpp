/*
 * Builds a straight road from a JSON string, sends cars over it and checks what its props do in
 * answer: which car sets them off, how one prop starts another, and when fallen pieces are cleared
 * away. The fixture builds and initialises the track in its constructor, and tests find props by
 * kind through the current map. A test then puts a car a little before a trigger, lets engine time
 * run and reads component state, so the expectations rest on the distances, speeds and delays in
 * that JSON. Calling the map's Init again stands for the next race's set-up, while Build replaces
 * the whole track.
 */
#include "engine/animation/NodeAnimator.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "engine/spline/SplineFollower.h"
#include "engine/time/FrameClock.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/race/car/RaceCar.h"
#include "game/race/props/ActivateProp.h"
#include "game/race/props/ActiveAnimController.h"
#include "game/race/props/ActiveAnimDelay.h"
#include "game/race/props/ActiveEffectController.h"
#include "game/race/props/ActiveRigidObs.h"
#include "game/race/props/GhostCtrl.h"
#include "game/race/props/PropClip.h"
#include "game/race/props/TransitionEmissionColor.h"
#include "game/race/props/TriggerAnimDrill.h"
#include "game/race/props/TriggerAnimRocket.h"
#include "game/race/props/TriggerAnimTransformHero.h"
#include "game/race/props/TriggerSplineFollow.h"
#include "game/race/props/TriggerStartSpineFollow.h"
#include "game/race/props/TweenPlayer.h"
#include "game/race/track/TrackArt.h"
#include "game/race/track/TrackBuilder.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

/// A long straight with one prop of every kind that a car sets off, each with its trigger at a round distance, and
/// the props that something else sets off bound to them.
constexpr std::string_view kProps = R"({
  "theme": "City", "width": 7, "grid": 40, "finish": -100,
  "pieces": [{"straight": 3200, "with": [
    {"prop": "activeAnim", "at": 260, "offset": 14, "reach": 60},
    {"prop": "activeanimDelay", "at": 450, "offset": -13, "reach": 50, "count": 3, "timeDelay": 0.5},
    {"prop": "activeEffect", "at": 608, "offset": 11, "reach": 8},
    {"prop": "rocket", "at": 900, "offset": 24, "reach": 100, "id": "launch"},
    {"prop": "icePiece", "at": 920, "offset": -14, "when": "launch"},
    {"prop": "drill", "at": 1170, "offset": 14, "reach": 70, "when": 200},
    {"prop": "transformHero", "at": 1390, "offset": -20, "reach": 90, "id": "hero"},
    {"prop": "rigidDestroy", "at": 1400, "offset": 20, "when": "hero"},
    {"prop": "ghost", "at": 1570, "offset": 2, "reach": 70},
    {"prop": "startTween", "at": 1770, "offset": 13, "reach": 70, "isUseList": true},
    {"prop": "splineFollow", "at": 1920, "reach": 20, "speed": 40,
     "path": [[0, 16, 14], [200, 14, 16], [400, 16, 20]]},
    {"prop": "startSplineFollow", "at": 2160, "reach": 60, "count": 3, "speed": 60,
     "path": [[0, -10, 30], [300, 0, 36], [600, 10, 40]]},
    {"prop": "rigidWithForce", "at": 2412, "offset": 14, "reach": 12},
    {"prop": "rigidObs", "at": 2645, "offset": -14, "reach": 45},
    {"prop": "loopSpline", "at": 300, "speed": 20, "path": [[0, 60, 40], [80, 60, 40]]},
    {"prop": "moveAndRotate", "at": 700, "offset": -16, "startDelay": 1, "timeDelay1": 0.5, "duration": 2,
     "secondsPos": [0, 0, 6]},
    {"prop": "emissionPulse", "at": 1000, "offset": 16, "duration": 2, "durationdivision": 1}
  ]}]})";

// Holds the track data and the map built from it. `art` stays with the fixture because DriveOver
// and LookFrom turn road distances into poses through its layout. `map` is a plain pointer to a
// component that lives on a scene node, so it is good only until the next Build.
class TrackProps : public EngineTest {
protected:
    TrackProps() { Build(); }

    // Can be called again in the middle of a test to get an untouched track. `art` and `map` are
    // replaced together, since PropNode searches the one while DriveOver measures on the other.
    // References that Prop returned earlier belong to the old map and must be fetched again. Cars
    // are left alone, so a test that wants them gone destroys them itself.
    void Build() {
        if (map) map->GetNode().Destroy();
        TrackFile file = TrackFile::FromJson(Json::Parse(kProps, "a test straight", Json::Rules::Strict));
        file.path = "Tracks/Test/Props";
        art = std::make_shared<TrackArt>(std::move(file));
        map = &BuildTrack(TestScene().Root(), *art);
        map->Init();
    }

    /// The player's car is a rival's that is told it is the player's: without the game round it, nothing would choose
    /// its top speed. The props know it only by that.
    CarController& AddCar(bool isPlayer) {
        // `cars` supplies the name first and, already raised by one, the number given to Init: the
        // first car is "Car 0" with number 1. Build does not reset it, so names stay distinct
        // across rebuilds.
        CarController& car = AddRaceCar(TestScene().Root(), fmt::format("Car {}", cars++), false);
        car.race.isGameplay = [] { return true; };
        car.race.activateProp = ActivateProp;
        car.SetLevelMap(*map);
        car.SetPosition(*map->startPos[0]);
        car.Init(nullptr, cars, false);
        // Higher than the 150 km/h at which DriveOver sends a car off.
        car.maxSpeedKm = 200;
        car.isPlayer = isPlayer;
        car.CallStart();
        return car;
    }

    /// Sends a car over the road from `distance` metres at 150 km/h for a second.
    void DriveOver(CarController& car, float distance, float seconds = 1) {
        // 150 / 3.6 is about 41.7 m/s. A car set down 15 m before a trigger therefore gets there
        // in roughly 0.36 s and, if it keeps its speed, is some 42 m along after the default
        // second. Tests choose `distance` and `seconds` by this sum.
        const SplineSample at = art->layout.At(distance);
        car.rigid.Teleport(at.TransformPoint({0, 0.5f, 0}), LookRotation(at.forward, at.up));
        car.rigid.SetVelocity(at.forward * (150 / 3.6f));
        // The controller keeps its own speed figures beside the body's velocity; setting them here
        // makes both agree from the first step.
        car.speedKmPerHour = car.lastSpeedKmPerHour = 150;
        RunFor(seconds);
    }

    /// The first prop of that kind.
    Node& PropNode(std::string_view kind) const {
        // Matches the direct children of the map's Props node by name, "Prop_" and then the kind,
        // so with two props of one kind the later one is never returned.
        for (const auto& child : map->GetNode().FindChild("Props")->Children()) {
            if (child->name == fmt::format("Prop_{}", kind)) return *child;
        }
        // Throwing ends the test with the missing kind in the message, where a null node would
        // only fail later at some use of it.
        throw std::logic_error(fmt::format("the track has no {}", kind));
    }

    // Finds a component anywhere in the prop's subtree. `which` counts from 0 in the order FindAll
    // gives, which is how a test tells apart the three members of the activeanimDelay row.
    template <class T>
    T& Prop(std::string_view kind, int which = 0) const {
        const std::vector<T*> found = PropNode(kind).FindAll<T>();
        if (which >= std::ssize(found)) throw std::logic_error(fmt::format("the {} has no such component", kind));
        return *found[which];
    }

    std::vector<RigidBody*> PiecesOf(std::string_view kind) const { return PropNode(kind).FindAll<RigidBody>(); }
    // A piece is kinematic until its prop lets it go, so a single released piece makes this false.
    // It is also true for a prop without pieces, because all_of holds on an empty range; a test
    // that relies on it should make sure there are some.
    bool StandsStill(std::string_view kind) const {
        return std::ranges::all_of(PiecesOf(kind), [](const RigidBody* piece) { return piece->IsKinematic(); });
    }

    /// A camera on the road at a distance, looking along it.
    Camera& LookFrom(float distance) {
        // The eye is 3 m above the road, in the road's own frame.
        const SplineSample at = art->layout.At(distance);
        Node& eye = TestScene().Root().AddChild("Camera", at.TransformPoint({0, 3, 0}), LookRotation(at.forward));
        return eye.Add<Camera>();
    }

    std::shared_ptr<TrackArt> art;
    LevelMapControl* map = nullptr;
    int cars = 0;
};

// Which car sets off which prop: rivals set off the tag props and what any car sets off, and pass by what waits for
// the player. Each row drives a rival over the trigger, then the player's car.
TEST_F(TrackProps, EachPropWaitsForTheCarsItShould) {
    struct Case {
        std::string_view kind;
        float trigger; ///< metres along the road
        bool byRival;
        // Read once before and once after each drive, so it has to look at the prop anew every
        // time.
        std::function<bool()> started;
    };
    // A trigger lies `reach` metres before its prop: activeAnim stands at 260 with a reach of 60,
    // so its trigger is at 200. Moving a prop or changing its reach in kProps means changing the
    // distance here too.
    const std::vector<Case> cases{
        {"activeAnim", 200, true, [this] { return Prop<ActiveAnimController>("activeAnim").isActived; }},
        {"activeanimDelay", 400, true, [this] { return Prop<ActiveAnimDelay>("activeanimDelay").isActive; }},
        {"rocket", 800, false, [this] { return Prop<NodeAnimator>("rocket").State() == "Active"; }},
        {"drill", 1100, false, [this] { return Prop<TriggerAnimDrill>("drill").isTrigger; }},
        {"transformHero", 1300, false, [this] { return Prop<TriggerAnimTransformHero>("transformHero").isTrigger; }},
        {"ghost", 1500, true, [this] { return Prop<NodeAnimator>("ghost").State() == "Move"; }},
        {"startTween", 1700, true, [this] { return Prop<TweenPlayer>("startTween").IsEnabled(); }},
        {"splineFollow", 1900, false, [this] { return Prop<TriggerSplineFollow>("splineFollow").isActive; }},
        {"startSplineFollow", 2100, false,
         [this] { return Prop<TriggerStartSpineFollow>("startSplineFollow")._isActive; }},
        {"rigidWithForce", 2400, false, [this] { return Prop<ActiveRigidObs>("rigidWithForce").isActive; }},
        {"rigidObs", 2600, true, [this] { return Prop<ActiveRigidObs>("rigidObs").isActive; }},
    };
    CarController& rival = AddCar(false);
    CarController& player = AddCar(true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        EXPECT_FALSE(test.started()) << "nothing sets it off before a car comes";
        // The rival goes first. Were the player first, a prop that answers to the player alone
        // would already be running and the rival's effect could not be told.
        DriveOver(rival, test.trigger - 15);
        EXPECT_EQ(test.started(), test.byRival) << "a rival's car";
        DriveOver(player, test.trigger - 15);
        // Where a rival already set the prop off, this shows only that the player's pass does not
        // undo it; in the other rows it is the player's pass that starts it.
        EXPECT_TRUE(test.started()) << "the player's car";
        // Both cars leave the road before the next row, so its first run has the rival there
        // alone. They are put 20 m apart so that they do not overlap below it.
        player.rigid.Teleport({0, -50, 0}, kNoRotation);
        rival.rigid.Teleport({20, -50, 0}, kNoRotation);
    }
}

TEST_F(TrackProps, ARocketLaunchedFromElsewhereIsNotLaunchedAgainWhenThePlayerReachesItsTrigger) {
    auto& animator = Prop<NodeAnimator>("rocket");
    // Fires the rocket directly, with no car near, as another source would.
    Prop<TriggerAnimRocket>("rocket").Fire();
    RunFor(1);
    ASSERT_EQ(animator.State(), "Active");
    const float progress = animator.Progress();
    // The trigger is at 800, so the car reaches it after about 0.12 s of the 0.3 s. A launch begun
    // anew there would have played for under 0.2 s, well behind the full second already recorded,
    // and the comparison below would fail.
    DriveOver(AddCar(true), 795, 0.3);
    EXPECT_GT(animator.Progress(), progress) << "it flies on, and does not drop back onto its pad";
}

TEST_F(TrackProps, ASetPiecePlaysOnceUntilTheTrackIsReadiedAgain) {
    auto& sign = Prop<ActiveAnimController>("activeAnim");
    auto& animator = Prop<NodeAnimator>("activeAnim");
    CarController& first = AddCar(false);
    CarController& second = AddCar(false);
    // Half a second covers about 21 m, enough to cross the trigger at 200 and leave the animation
    // a little way in.
    DriveOver(first, 185, 0.5);
    ASSERT_TRUE(sign.isActived);
    EXPECT_EQ(animator.State(), "active");
    const float progress = animator.Progress();
    DriveOver(second, 185, 0.1);
    EXPECT_GT(animator.Progress(), progress) << "a second car does not start it again";

    // A respawn does not reset it; only the next race's set-up does.
    map->Init();
    EXPECT_FALSE(sign.isActived);
    EXPECT_EQ(animator.State(), "awake");
    // The car is put back before the trigger, so the same car can set off the freshly readied
    // sign.
    DriveOver(second, 185, 0.5);
    EXPECT_TRUE(sign.isActived);
}

TEST_F(TrackProps, ARowComesToLifeOneByOneOnGameTimeAndAPauseHoldsIt) {
    // The row has three members and a timeDelay of 0.5, so they are due at 0, 0.5 and 1 second
    // after Active.
    auto& row = Prop<ActiveAnimDelay>("activeanimDelay");
    const auto active = [&](int i) { return Prop<NodeAnimator>("activeanimDelay", i).State() == "active"; };
    row.Active();
    EXPECT_TRUE(active(0) && !active(1) && !active(2));
    RunFor(0.3);
    Clock().SetScale(0);
    // With the pause these two seconds add nothing to the 0.3 s of game time. If they counted, 2.3
    // s would have passed and the whole row would be awake.
    RunFor(2);
    EXPECT_FALSE(active(1)) << "paused";
    Clock().SetScale(1);
    // Brings game time to 0.55 s, just past the second member's turn; the next run ends at 1.05 s,
    // just past the third's.
    RunFor(0.25);
    EXPECT_TRUE(active(1) && !active(2)) << "at half a second of game time";
    RunFor(0.5);
    EXPECT_TRUE(active(2)) << "at one second";

    map->Init();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Prop<NodeAnimator>("activeanimDelay", i).State(), "idle");
    RunFor(1);
    EXPECT_FALSE(active(0)) << "a sequence under way ends with the set-up";
}

TEST_F(TrackProps, AHydrantGushesForEveryCarEvenAWreckedOneAndIsWholeForTheNextRace) {
    Node& hydrant = Prop<ActiveEffectController>("activeEffect").GetNode();
    // The effect hangs below the hydrant's first child, not directly below the prop's node.
    Node& effect = *hydrant.Children().front()->FindChild("Effect");
    CarController& car = AddCar(false);
    car.isDie = true;
    DriveOver(car, 595, 0.5);
    EXPECT_TRUE(effect.IsActive()) << "a wrecked car still sets it off";
    map->Init();
    EXPECT_FALSE(effect.IsActive());
}

TEST_F(TrackProps, ALaunchEndingSetsOffWhatIsBoundToItAndTheHeroBringsDownTheColumns) {
    CarController& player = AddCar(true);
    // StandsStill would hold for a prop with no pieces, so this makes the checks below mean
    // something.
    ASSERT_FALSE(PiecesOf("icePiece").empty());
    // The rocket carries the id "launch" and the ice names it in "when", so the car sets off the
    // rocket and the rocket sets off the ice. The trigger at 800 is crossed in this second, with
    // the launch still under way at its end.
    DriveOver(player, 785, 1);
    EXPECT_TRUE(StandsStill("icePiece")) << "not before the rocket has gone";
    RunFor(4);
    EXPECT_FALSE(StandsStill("icePiece")) << "the end of the launch shatters the ice";
    // The ice broke at some moment in the preceding four seconds. Waiting 2.6 s more puts even the
    // latest such moment more than 2.5 s back.
    RunFor(2.6);
    EXPECT_FALSE(PropNode("icePiece").IsActive()) << "gone 2.5 s later";

    EXPECT_TRUE(StandsStill("rigidDestroy"));
    // The same kind of chain under the id "hero": its trigger is at 1300, and the 2.5 s run leaves
    // time for the hero's animation after the car has crossed it.
    DriveOver(player, 1285, 2.5);
    EXPECT_FALSE(StandsStill("rigidDestroy")) << "the hero has stood up and the columns come down";
    RunFor(1);
    EXPECT_TRUE(std::ranges::none_of(PiecesOf("rigidDestroy"), [](RigidBody* piece) {
        return piece->GetNode().IsActive();
    })) << "and are gone a second later";
}

} // namespace
} // namespace ribbon

namespace ribbon {
namespace {

TEST_F(TrackProps, ABurstStackIsRealBodiesAndTheSameSeedThrowsTheSameDebris) {
    // Runs one crash and returns where each piece ended up relative to the prop. It looks the prop
    // up through `map` on each call, so after a Build it works on the new stack.
    const auto burst = [&] {
        CarController& player = AddCar(true);
        // Taken before the crash, as the fixed point from which the pieces' flight is measured.
        const Vec3 middle = PropNode("rigidWithForce").Position();
        DriveOver(player, 2385, 1.5);
        std::vector<Vec3> places;
        for (const RigidBody* piece : PiecesOf("rigidWithForce")) {
            EXPECT_FALSE(piece->IsKinematic());
            places.push_back(piece->GetNode().Position() - middle);
        }
        // Without this the car would still be in the scene during the next burst and could disturb
        // the debris that is being compared.
        player.GetNode().Destroy();
        return places;
    };
    const std::vector<Vec3> first = burst();
    // One layer is 4 + 3 + 2 + 1 = 10 pieces, and two layers make 20.
    ASSERT_EQ(first.size(), 20u) << "a stack of 4, 3, 2 and 1, two deep";
    float spread = 0;
    for (const Vec3 place : first) spread = std::max(spread, glm::length(place));
    EXPECT_GT(spread, 6) << "the pieces have flown apart";

    // The seed is set before Build so that anything drawn while building, as well as in the crash,
    // repeats. The first burst is the standard of comparison, so this test depends on the harness
    // having begun with the same seed.
    Rng() = Random(seed);
    Build();
    RunFor(0.1);
    const std::vector<Vec3> again = burst();
    ASSERT_EQ(again.size(), first.size());
    // Compared piece by piece, which relies on FindAll listing the pieces in the same order on
    // both tracks.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_LT(glm::distance(first[i], again[i]), 1e-3f) << "piece " << i;

    Rng() = Random(seed + 1);
    Build();
    RunFor(0.1);
    const std::vector<Vec3> other = burst();
    // Adding two pieces' distances means the test passes if either of them lands elsewhere, even
    // when the other happens to come down in nearly the same spot.
    EXPECT_GT(glm::distance(first[0], other[0]) + glm::distance(first.back(), other.back()), 0.1f)
        << "another seed, other debris";
}

TEST_F(TrackProps, FallenPiecesVanishOnlyOnceTheCameraHasPassed) {
    // The camera stands 85 m before the stack at 2645 and looks towards it, so the pieces stay in
    // front of it while they fall.
    Camera& camera = LookFrom(2560);
    CarController& rival = AddCar(false);
    DriveOver(rival, 2585, 0.5);
    ASSERT_TRUE(Prop<ActiveRigidObs>("rigidObs").isActive);
    RunFor(6);
    EXPECT_TRUE(PropNode("rigidObs").IsActive()) << "in view, the pieces stay";
    // Counts pieces whose nodes are still active, since a cleared piece is switched off on its own
    // before the prop's node follows.
    const auto shown = [&] {
        return std::ranges::count_if(PiecesOf("rigidObs"), [](RigidBody* p) { return p->GetNode().IsActive(); });
    };
    EXPECT_GT(shown(), 0);

    const SplineSample past = art->layout.At(2700);
    // Now 55 m beyond the stack and looking onwards, so the pieces are behind the camera.
    camera.GetNode().SetPose(past.TransformPoint({0, 3, 0}), LookRotation(past.forward));
    RunFor(5.2);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(PropNode("rigidObs").IsActive()) << "the stack goes with its last piece";
}

TEST_F(TrackProps, ALoopingFlightJumpsBackOnlyOutOfSight) {
    auto& follower = Prop<SplineFollower>("loopSpline");
    Camera& camera = LookFrom(250);
    // Turned straight at the follower's starting point, so that the flight is in view.
    camera.GetNode().SetRotation(LookRotation(follower.GetNode().Position() - camera.GetNode().Position()));
    // The path is 80 m long at 20 m/s, a flight of 4 s, so six seconds leave a margin. The exact
    // comparison with 1 expects the follower to stop at its end and not run past it.
    ASSERT_TRUE(RunUntil([&] { return follower.Percent() == 1; }, 6));
    RunFor(2.5);
    EXPECT_EQ(follower.Percent(), 1) << "it waits where it is seen";
    // Faces back along the road, away from the path, which begins 50 m ahead of the camera.
    camera.GetNode().SetRotation(LookRotation(-art->layout.At(250).forward));
    RunFor(1.1);
    // At 20 m/s, 0.2 of the 80 m path is 16 m or 0.8 s of flight, so the follower must have gone
    // back to the start and be early in a new round.
    EXPECT_LT(follower.Percent(), 0.2) << "and starts again once no one looks";
}

TEST_F(TrackProps, ASwingingPropGoesOutAndBackOnTime) {
    Node& mover = *PropNode("moveAndRotate").FindChild("Mover");
    Node* beacon = FindPart(mover, "Warning");
    ASSERT_TRUE(beacon);
    // The move starts after startDelay 1 plus timeDelay1 0.5, at 1.5 s, and takes 2 s. The checks
    // fall at 1.4 s, just before it; at 1.7 s, on the way; and at 3.7 s, just after the arrival
    // due at 3.5 s.
    RunFor(1.4);
    EXPECT_LT(glm::length(mover.LocalPosition()), 0.01f) << "waiting out its start and first delays";
    EXPECT_FALSE(beacon->IsActive());
    RunFor(0.3);
    EXPECT_TRUE(beacon->IsActive()) << "on its way";
    RunFor(2);
    // The 6 is the z of secondsPos, read as an offset in the mover's local space.
    EXPECT_NEAR(mover.LocalPosition().z, 6, 0.05f) << "there after its duration";
    RunFor(1.2 + 2.1);
    EXPECT_LT(glm::length(mover.LocalPosition()), 0.3f) << "and back";
}

TEST_F(TrackProps, ASignsGlowBreathesWithTheGameClock) {
    struct Case {
        double seconds;
        float brightness;
    };
    // BrightnessAt takes the time as an argument, so the curve is checked without running the
    // clock. With duration 2 and durationdivision 1 it falls from 1 to 0 in the first second,
    // stays dark until 3 s, rises to full at 4 s and then falls again, so 5 s reads like 1 s.
    const auto& pulse = Prop<TransitionEmissionColor>("emissionPulse");
    for (const Case test : std::vector<Case>{{0, 1}, {0.5, 0.5}, {1, 0}, {2, 0}, {3, 0}, {3.5, 0.5}, {4, 1}, {5, 0}})
        EXPECT_NEAR(pulse.BrightnessAt(test.seconds), test.brightness, 1e-4f) << test.seconds << " s";
}

TEST_F(TrackProps, AWrongEntryNamesItsPlace) {
    // Builds a track around one entry and returns the message of the ContentError it causes. If
    // nothing is thrown the result is an empty string, and the HasSubstr check on it fails.
    const auto fails = [](std::string_view entry) {
        // The doubled braces come out of fmt as single ones; the lone pair in the middle takes the
        // entry.
        const std::string text =
            fmt::format(R"({{"theme": "City", "pieces": [{{"straight": 900, "with": [{}]}}]}})", entry);
        TrackFile file = TrackFile::FromJson(Json::Parse(text, "a test track", Json::Rules::Strict));
        file.path = "Tracks/Test/Wrong";
        const TrackArt wrong(std::move(file));
        try {
            // Parsing and making the TrackArt stay outside the try, so an error from either would
            // escape and fail the test. The mistakes below are expected to surface while the track
            // is being built.
            BuildTrack(TestScene().Root(), wrong);
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_THAT(fails(R"({"prop": "catapult", "at": 100})"), testing::HasSubstr("no kind of prop"));
    // An icePiece has to be set off by another prop, so leaving out "when" is an error; the next
    // entry has one, but no prop bears that id.
    EXPECT_THAT(fails(R"({"prop": "icePiece", "at": 100, "offset": 14})"), testing::HasSubstr("set off by nothing"));
    EXPECT_THAT(fails(R"({"prop": "icePiece", "at": 100, "when": "nobody"})"), testing::HasSubstr("\"nobody\""));
    // timeDelay is a proper field for activeanimDelay but not for a rocket: fields are checked
    // against the kind of prop.
    EXPECT_THAT(fails(R"({"prop": "rocket", "at": 100, "timeDelay": 2})"), testing::HasSubstr("timeDelay"));
    EXPECT_THAT(fails(R"({"prop": "activeAnim", "at": 100, "clip": [{"part": "Lid"}]})"), testing::HasSubstr("Lid"));
}

} // namespace
} // namespace ribbon
