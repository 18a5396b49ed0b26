// The timers, pools and switched colliders of the hazards, each on a few bare nodes.

#include "art/model/Model.h"
#include "engine/animation/NodeAnimator.h"
#include "engine/data/Resources.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineFollower.h"
#include "engine/time/FrameClock.h"
#include "game/race/RaceTags.h"
#include "game/race/hazards/AttackerInterval.h"
#include "game/race/hazards/AutoShooter.h"
#include "game/race/hazards/BulletPlane.h"
#include "game/race/hazards/CallBackParticle.h"
#include "game/race/hazards/DelayAnimation.h"
#include "game/race/hazards/FireAttack.h"
#include "game/race/hazards/ObjMoveSplinefollow.h"
#include "game/race/hazards/ObstacleGarbag.h"
#include "game/race/hazards/ObstacleVeh.h"
#include "game/race/hazards/ObstacleVehMove.h"
#include "game/race/hazards/RocketFireLoop.h"
#include "game/race/hazards/RotationTransform.h"
#include "game/race/hazards/ShootInterval.h"
#include "game/race/hazards/SkeletonAnim.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Tells when its node goes.
class Watch : public Component {
public:
    // Keeps a reference to the caller's list, so the list must outlive the node. Tests therefore
    // destroy their nodes and run a step before their locals go.
    Watch(Node& node, std::vector<double>& gone) : Component(node), gone(gone) {}

private:
    void OnDestroy() override { gone.push_back(Clock().Now()); }
    std::vector<double>& gone;
};

class HazardRules : public EngineTest {
protected:
    Node& Root() { return TestScene().Root(); }
};

TEST_F(HazardRules, CrossingTrafficOnOneLaneDrivesItAtTenLessItsSecondsAndRemovesEachOnArrival) {
    Node& crossing = Root().AddChild("Crossing");
    auto& traffic = crossing.Add<ObstacleVeh>();
    // One start and one end make a single lane of 60 m, so every vehicle must appear at the same
    // place.
    traffic.startTrs = {&crossing.AddChild("Start", {-30, 0, 0})};
    traffic.endTrs = {&crossing.AddChild("End", {30, 0, 0})};
    traffic.timeSpawnFrom = 1;
    traffic.timeSpawnTo = 2;
    struct Made {
        // Followed only until the speed has been read. The vehicle removes itself on arrival,
        // after which this pointer is stale.
        ObstacleVehMove* vehicle;
        double at;
        Vec3 from;
        // Zero stands for not read yet, which works because real speeds start at 1.
        float speed = 0;
    };
    std::vector<Made> made;
    std::vector<double> gone;
    traffic.listVeh = {[&](Node& parent) -> ObstacleVehMove& {
        Node& node = parent.AddChild("Vehicle");
        node.Add<Watch>(gone);
        auto& move = node.Add<ObstacleVehMove>();
        // Noted as soon as the node is made, before the vehicle can move, so this is the place
        // where it set off.
        made.push_back({&move, Clock().Now(), node.Position()});
        return move;
    }};
    // The speed is set after the vehicle is made; it is read back on the next frame.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Step();
        // Each is read once, in the frame after it was made, while it is still on its way.
        for (Made& m : made)
            if (m.speed == 0) m.speed = m.vehicle->speed;
    }
    // Even with the longest gap of 2 s, forty seconds hold nearly twenty departures. The slowest
    // vehicle takes 9 s, so at least ten of them have arrived by then as well.
    ASSERT_GE(made.size(), 15u);
    ASSERT_GE(gone.size(), 10u);
    // Counts arrivals but looks at departures. The index stays in range because a vehicle has to
    // be made before it can go.
    for (size_t i = 0; i < gone.size(); ++i) {
        EXPECT_EQ(made[i].from, Vec3(-30, 0, 0)) << "every vehicle uses lane 0";
    }
    // Vehicles overlap, so they arrive out of the order in which they set off: pair each arrival with its crossing
    // time.
    std::vector<double> lives;
    for (size_t i = 1; i < made.size(); ++i) {
        // The gaps are drawn between 1 and 2 s but only noticed on whole frames, hence the slack
        // at both ends.
        const double gap = made[i].at - made[i - 1].at;
        EXPECT_GE(gap, 1 - kFrame);
        EXPECT_LE(gap, 2 + 2 * kFrame);
    }
    std::set<int> speeds;
    for (const Made& m : made) {
        // A vehicle made in the very last frame has had no later frame in which to be read.
        if (m.speed == 0) continue;
        EXPECT_GE(m.speed, 1);
        EXPECT_LE(m.speed, 7);
        EXPECT_EQ(m.speed, std::round(m.speed));
        speeds.insert(int(m.speed));
        // Speed is taken off ten to give the seconds on the road: 7 crosses in 3 s and 1 in 9 s.
        const double arrives = m.at + (10 - m.speed);
        // Leaves out vehicles still on their way, and those due so close to the end that their
        // removal may not have been seen.
        if (arrives > Clock().Now() - 0.1) continue;
        EXPECT_TRUE(std::ranges::any_of(gone, [&](double t) { return std::abs(t - arrives) < 0.05; }))
            << "a vehicle of speed " << m.speed << " set off at " << m.at << " should arrive " << 10 - m.speed
            << " s later";
    }
    EXPECT_GE(speeds.size(), 3u) << "the crossing time is drawn anew for each";
    // The traffic's factory and the watches refer to locals of this test, so everything is taken
    // down while those still exist.
    crossing.Destroy();
    Step();
    gone.clear();
}

TEST_F(HazardRules, ABurstOfBagsFallsEvenlyWithinTwoSecondsAndEachIsClearedAfterItsTime) {
    struct Case {
        int bags;
        std::vector<double> times;
    };
    // The drops are 2 / n seconds apart and the last one falls at 2 s: four bags every 0.5 s, five
    // every 0.4 s, and a single bag only at the end.
    for (const Case& c : {Case{4, {0.5, 1.0, 1.5, 2.0}}, Case{1, {2.0}}, Case{5, {0.4, 0.8, 1.2, 1.6, 2.0}}}) {
        Node& lorry = Root().AddChild("Lorry");
        std::vector<double> dropped;
        std::vector<double> gone;
        auto& garbage = lorry.Add<ObstacleGarbag>([&](Node& parent) -> ObsTrashBag& {
            Node& bag = parent.AddChild("Bag");
            bag.Add<Watch>(gone);
            dropped.push_back(Clock().Now());
            auto& trash = bag.Add<ObsTrashBag>();
            trash.time = 3;
            return trash;
        });
        garbage.numOfBag = c.bags;
        garbage.listTrs = {&lorry.AddChild("Drop")};
        // Lets the lorry have its first frame before the burst is timed.
        Step();
        const double start = Clock().Now();
        garbage.CreateBag();
        // The last bag falls at 2 s and lies for 3 s, so everything has gone by 5 s.
        RunFor(6);
        ASSERT_EQ(dropped.size(), c.times.size()) << c.bags << " bags";
        ASSERT_EQ(gone.size(), c.times.size());
        // All bags live equally long, so they go in the order in which they fell and the two lists
        // can be paired by index.
        for (size_t i = 0; i < c.times.size(); ++i) {
            EXPECT_NEAR(dropped[i] - start, c.times[i], 2 * kFrame) << "bag " << i << " of " << c.bags;
            EXPECT_NEAR(gone[i] - dropped[i], 3, 2 * kFrame);
        }
        EXPECT_EQ(garbage.BagsToDrop(), 0);
        lorry.Destroy();
        Step();
    }
}

class Shots : public HazardRules {
protected:
    /// A straight shot of 20 m/s, which lives 5 s unless it meets the road.
    BulletPlane& MakeShot(Node& parent) {
        Node& shot = parent.AddChild("Shot");
        // At 20 m/s a shot moves 0.33 m a frame, more than the thickness given to the road slab
        // below, hence the swept body.
        auto& body = shot.Add<RigidBody>(BodySettings{.mass = 2, .isSwept = true});
        body.useGravity = false;
        Node& look = shot.AddChild("Look");
        // The tag and the collider sit on the look, apart from the body, so hiding the look takes
        // the danger away while the shot itself lives on for its burst.
        look.tag = RaceTag::Wall;
        look.Add<Collider>(ColliderSettings{.shape = SphereShape{0.3f}});
        auto& burst = look.Add<ParticleEffect>("BulletHit");
        auto& bullet = shot.Add<BulletPlane>(body, look, nullptr, &burst);
        bullet.speed = 20;
        bullet.lifeTime = 5;
        // A shot begins switched off, as it would wait in a pool, until it is fired.
        shot.SetActive(false);
        return bullet;
    }
};

TEST_F(Shots, AShotBurstsOnTheRoadAndIsFreeASecondLaterAndOneThatMeetsNothingIsFreeAfterItsLife) {
    struct Case {
        bool road;
        double burst; ///< seconds after firing, or 0 for none
        double free;
    };
    // The road is met after 20 m, which is 1 s at 20 m/s, and the shot is free a second after
    // that. Without a road it is free when its life of 5 s is over.
    for (const Case& c : {Case{true, 1, 2}, Case{false, 0, 5}}) {
        Node& range = Root().AddChild("Range");
        if (c.road) {
            // The sphere's radius of 0.3 is added to the 20 m, so contact comes when the shot's
            // centre has travelled close to 20 m.
            Node& road = range.AddChild("Road", {0, 0, 20.3f});
            road.tag = RaceTag::Road;
            road.Add<Collider>(ColliderSettings{.shape = BoxShape{{10, 10, 0.2f}}});
        }
        BulletPlane& shot = MakeShot(range);
        Step();
        const double fired = Clock().Now();
        shot.Fire(kForward);
        Node& look = *shot.GetNode().FindChild("Look");
        std::optional<double> burst;
        std::optional<double> free;
        // Seven seconds is longer than the shot's life, so the loop runs out only if the shot is
        // not freed at all.
        for (int frame = 0; frame < 60 * 7 && !free; ++frame) {
            Step();
            // The burst itself is not looked at; the look being switched off marks the moment of
            // it.
            if (!burst && !look.IsActive()) burst = Clock().Now() - fired;
            if (shot.IsFree()) free = Clock().Now() - fired;
        }
        ASSERT_TRUE(free);
        EXPECT_NEAR(*free, c.free, 0.05);
        if (c.road) {
            ASSERT_TRUE(burst);
            EXPECT_NEAR(*burst, c.burst, 0.05);
        } else {
            // The look may be hidden when the shot is freed at the end of its life, so only an
            // earlier burst counts as a failure.
            EXPECT_FALSE(burst && *burst < c.free - 0.05) << "it flew on";
        }
        range.Destroy();
        Step();
    }
}

TEST_F(Shots, ATurretTogglesItsFiringForEachSwitchThatEntersItsTriggerAndReusesItsShots) {
    for (const int switches : {0, 1, 2, 3}) {
        Node& range = Root().AddChild("Range");
        Node& turret = range.AddChild("Turret");
        turret.Add<Collider>(ColliderSettings{.shape = BoxShape{{4, 4, 4}}, .isTrigger = true});
        Node& left = turret.AddChild("Left", {-1, 0, 0});
        Node& right = turret.AddChild("Right", {1, 0, 0});
        Node& shots = range.AddChild("Shots");
        auto& shooter = turret.Add<AutoShooter>(
            shots, [&](Node& parent) -> BulletPlane& { return MakeShot(parent); }, left, right);
        shooter.fireInterval = 0.1f;
        shooter.SetShoot(true);
        for (int i = 0; i < switches; ++i) {
            // All levers lie inside the turret's trigger from the start and may enter it in the
            // same frame, so each has to be counted separately. Two that cancelled into a single
            // event would leave the turret off.
            Node& lever = range.AddChild("Switch", {float(i) * 0.5f, 0, 0});
            lever.tag = RaceTag::ActiveAnim;
            // Kinematic, so the levers stay where they are put while still taking part in
            // triggers.
            lever.Add<RigidBody>(BodySettings{.isKinematic = true});
            lever.Add<Collider>(ColliderSettings{.shape = BoxShape{{0.2f, 0.2f, 0.2f}}});
        }
        RunFor(0.5);
        EXPECT_EQ(shooter.isFiring, switches % 2 == 0) << switches << " switches";
        if (switches == 0) {
            // Five seconds of a volley every 0.1 s, each shot living 5 s: the pool grows to what flies at once, and
            // from then on takes back the shots that have come to the end of their life.
            RunFor(12);
            const size_t pool = shooter.Pool().size();
            // Two muzzles, each with 5 / 0.1 = 50 shots in the air and three to spare, make 106 at
            // the most.
            EXPECT_LE(pool, 2 * (5 / 0.1 + 3));
            RunFor(3);
            EXPECT_EQ(shooter.Pool().size(), pool) << "shots are reused";
        } else if (switches % 2 == 1) {
            // An empty pool shows that not even one volley left before the switch was noticed,
            // although firing was turned on first.
            EXPECT_TRUE(shooter.Pool().empty()) << "a turret whose firing is off fires nothing";
        } else {
            // Half a second has room for about five volleys of two. Asking for eight allows one to
            // be lost to the switching.
            EXPECT_GE(shooter.Pool().size(), 8u) << "switched off and on again, it fires on";
        }
        range.Destroy();
        Step();
    }
}

TEST_F(HazardRules, AGunShootsFromEachMuzzleThatIsOnWithThatMuzzlesFlash) {
    struct Case {
        bool pos;
        bool pos1;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        Node& gun = Root().AddChild("Gun");
        auto& animator = gun.Add<NodeAnimator>();
        animator.AddState("Idle", 1).Loop();
        Node& muzzle = gun.AddChild("Muzzle", {0, 1, 0});
        Node& muzzle1 = gun.AddChild("Muzzle 1", {0, 3, 0});
        std::vector<RigidBody*> shots;
        auto& cannon = gun.Add<ShootInterval>(
            [&](Node& parent) -> RigidBody& {
                Node& shot = parent.AddChild("Shot");
                shot.Add<Collider>(ColliderSettings{.shape = SphereShape{0.3f}});
                return *shots.emplace_back(&shot.Add<RigidBody>(BodySettings{.mass = 10}));
            },
            animator);
        // Added after the gun has been made, because the end of the state calls back into it.
        // Without that call the animator would not get back to Idle.
        animator.AddState("Shoot", 0.3f).OnEnd([&] { cannon.OnShootDone(); });
        cannon.timeInterval = 1;
        cannon.force = 100;
        cannon.posShoot = &muzzle;
        cannon.posShoot1 = &muzzle1;
        cannon.isShootPos = c.pos;
        cannon.isShootPos1 = c.pos1;
        ParticleEffect& flash = AddEffect(muzzle, "MuzzleFlash");
        ParticleEffect& flash1 = AddEffect(muzzle1, "MuzzleFlash");
        // The flashes are matched to the muzzles by position in the list: the first belongs to
        // posShoot, the second to posShoot1.
        cannon.listPar = {&flash, &flash1};
        Step();
        EXPECT_EQ(animator.State(), "Shoot");
        EXPECT_EQ(flash.IsPlaying(), c.pos);
        EXPECT_EQ(flash1.IsPlaying(), c.pos1);
        // Stops here on a mismatch, because the loop below uses the shot's index to look up a
        // muzzle.
        ASSERT_EQ(shots.size(), size_t(c.pos) + size_t(c.pos1));
        const std::vector<Vec3> muzzles = [&] {
            std::vector<Vec3> at;
            if (c.pos) at.push_back(muzzle.Position());
            if (c.pos1) at.push_back(muzzle1.Position());
            return at;
        }();
        for (size_t i = 0; i < shots.size(); ++i) {
            // The shots have already moved for part of a frame, hence the half metre. The muzzles
            // are 2 m apart, so a shot from the wrong one cannot pass.
            EXPECT_LT(glm::distance(shots[i]->GetNode().Position(), muzzles[i]), 0.5f);
            EXPECT_GT(shots[i]->Velocity().z, 5) << "pushed along its muzzle";
        }
        RunFor(0.5);
        EXPECT_EQ(animator.State(), "Idle") << "the end of the shot";
        RunFor(2.6);
        // By now 3.1 s have passed, with shots at 0, 1, 2 and 3 s, so four from each muzzle that
        // is on.
        EXPECT_EQ(shots.size(), 4 * (size_t(c.pos) + size_t(c.pos1))) << "a shot every second";
        gun.Destroy();
        Step();
    }
}

TEST_F(HazardRules, ASwitchedDangerIsLiveForItsTimeThenQuietForItsPauseOverAndOver) {
    Node& post = Root().AddChild("Post");
    Node& live = post.AddChild("Live");
    auto& attacker = post.Add<AttackerInterval>(nullptr, &live);
    attacker.timDelay = 1;
    attacker.timeExists = 2;
    attacker.timeInterval = 1.5f;
    Step();
    const double start = Clock().Now();
    struct Sample {
        double at;
        bool live;
    };
    // Live from 1 to 3 s, quiet to 4.5, live to 6.5, quiet to 8 and live again. The samples lie on
    // both sides of these edges and must be in rising order, as the clock only runs forward.
    for (const Sample& sample :
         {Sample{0.5, false}, Sample{1.2, true}, Sample{2.8, true}, Sample{3.2, false}, Sample{4.3, false},
          Sample{4.7, true}, Sample{6.3, true}, Sample{6.7, false}, Sample{8.2, true}}) {
        while (Clock().Now() - start < sample.at) Step();
        EXPECT_EQ(live.IsActive(), sample.live) << "at " << sample.at << " s";
    }
}

TEST_F(HazardRules, AFlameBurnsItsColliderForItsTimeAndBurstsAgainAPauseAfterItsEffectHasDied) {
    Node& vent = Root().AddChild("Vent");
    Node& jet = vent.AddChild("Jet");
    ParticleEffect& fire = jet.Add<ParticleEffect>("FlameBurst");
    Node& burning = vent.AddChild("Burning");
    auto& flame = vent.Add<FireAttack>(fire, burning);
    // Sits on the same node as the effect and tells the flame when the effect has died, which is
    // what starts the pause before the next burst.
    jet.Add<CallBackParticle>(flame);
    flame.timeDelay = 1;
    flame.timeDelayHideCollider = 1.5f;
    std::vector<double> flames;
    flame.onFlame = [&] { flames.push_back(Clock().Now()); };
    std::vector<double> stops;
    fire.stopped.Connect(vent, [&] { stops.push_back(Clock().Now()); });
    std::vector<double> offs;
    // Only a change from on to off is noted. Because this starts as true, a collider already off
    // in the first frame would add an entry and shift all later ones against the flames.
    bool was = true;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        Step();
        if (was && !burning.IsActive()) offs.push_back(Clock().Now());
        was = burning.IsActive();
    }
    ASSERT_GE(flames.size(), 3u);
    ASSERT_GE(stops.size(), 2u);
    for (size_t i = 0; i + 1 < flames.size() && i < stops.size(); ++i) {
        EXPECT_GT(stops[i], flames[i] + 1.5) << "the effect outlasts the collider";
        // The pause runs from the death of the effect and not from the last flame, so a longer
        // effect stretches the whole round.
        EXPECT_NEAR(flames[i + 1] - stops[i], 1, 2 * kFrame) << "the next flame a pause after the last died";
        ASSERT_LT(i, offs.size());
        EXPECT_NEAR(offs[i] - flames[i], 1.5, 2 * kFrame) << "the collider burns for its time";
    }
}

TEST_F(HazardRules, ARocketClimbsFromItsPadInTwoSecondsVanishesAndIsBackOnThePadForTheNextLaunch) {
    Node& pad = Root().AddChild("Pad");
    Node& rocket = pad.AddChild("Rocket");
    int launches = 0;
    // The climb runs from the first point to the second, both relative to the pad.
    auto& loop = pad.Add<RocketFireLoop>(rocket, Vec3(0), Vec3(0, 40, 0));
    loop.onLaunch = [&] { ++launches; };
    Step();
    // The samples count from here. The wait for each stops a hair early, so that rounding in the
    // summed frame times does not cost a whole extra frame.
    const double start = Clock().Now();
    struct Sample {
        double at;
        bool shown;
        float height; ///< metres, or below zero where it does not matter
    };
    // The climb eases in: a quarter of the height at half the time.
    for (const Sample& sample : {Sample{1.0, true, 10}, Sample{1.9, true, 36.1f}, Sample{2.05, false, -1},
                                 Sample{2.5, true, 0}, Sample{4.0, true, 10}}) {
        while (Clock().Now() - start < sample.at - 1e-6) Step();
        EXPECT_EQ(rocket.IsActive(), sample.shown) << "at " << sample.at << " s";
        if (sample.height >= 0) {
            EXPECT_NEAR(rocket.LocalPosition().y, sample.height, 1.5f) << "at " << sample.at;
        }
    }
    // Launches come at 0 and 3 s: 10 m of height at 4 s is a quarter of 40 m, which means the
    // second climb was then 1 s old.
    EXPECT_EQ(launches, 2);
}

TEST_F(HazardRules, ATravellerGrowsAtItsStartCrossesItsPathShrinksAtItsEndAndComesAgain) {
    Node& path = Root().AddChild("Path");
    Node& mover = path.AddChild("Traveller");
    // A straight path of 20 m, crossed in 2 s at the speed set below.
    auto& follower = mover.Add<SplineFollower>(Spline({{{0, 0, 0}}, {{0, 0, 20}}}));
    follower.followSpeed = 10;
    auto& traveller = path.Add<ObjMoveSplinefollow>(follower, mover);
    // It waits 1 s, sets off growing for 0.5 s and arrives at 3 s. Shrinking takes until 3.5 s,
    // and after a pause of 1 s it starts again at 4.5 s.
    traveller.timeDelayStart = 1;
    traveller.timeDelay = 1;
    traveller.timeAppear = 0.5f;
    traveller.Init();
    EXPECT_EQ(mover.LocalScale(), Vec3(0));
    RunFor(0.9);
    EXPECT_EQ(mover.LocalScale(), Vec3(0)) << "it waits for its start";
    EXPECT_LT(mover.Position().z, 0.1f);
    RunFor(0.7);
    EXPECT_NEAR(mover.LocalScale().x, 1, 0.01f) << "grown";
    // At 1.6 s it is about 6 m along, so it moves while it grows and does not wait to be full
    // size.
    EXPECT_GT(mover.Position().z, 3);
    RunFor(2.2); // arrived at 3 s and shrinking, moving on
    EXPECT_LT(mover.LocalScale().x, 0.2f);
    EXPECT_GT(mover.Position().z, 20);
    RunFor(1.2); // 1 s after shrinking, it starts again
    EXPECT_LT(mover.Position().z, 5);
    EXPECT_GT(mover.LocalScale().x, 0.2f);

    // Called in the middle of a crossing. One frame at 10 m/s is 0.17 m, so anything below 0.3 m
    // means that it began again from the start.
    traveller.StartFollow();
    Step();
    EXPECT_LT(mover.Position().z, 0.3f) << "sent back to its start when the race starts";
}

TEST_F(HazardRules, ARotorTurnsByItsSpeedEverySecondWhateverTheFrameRate) {
    Node& hub = Root().AddChild("Hub");
    Node& arm = hub.AddChild("Arm");
    auto& rotor = hub.Add<RotationTransform>(&arm);
    rotor.speed = 90;
    RunFor(1);
    // Turning the arm's right-hand axis by 90 degrees about the upright lays it along z. The
    // absolute value accepts either direction of turning.
    const Vec3 pointing = arm.LocalRotation() * kRight;
    EXPECT_NEAR(std::abs(pointing.z), 1, 0.05f) << "a quarter turn about the upright in a second";
    EXPECT_EQ(hub.LocalRotation(), kNoRotation) << "only the arm turns";
}

} // namespace
} // namespace ribbon

namespace ribbon {
namespace {

class HazardPause : public EngineTest {};

// In a pause, what runs on unscaled delays goes on and what runs on game time waits.
TEST_F(HazardPause, SwitchedDangersRunOnThroughAPauseAndTrafficWaitsForIt) {
    Node& post = TestScene().Root().AddChild("Post");
    Node& live = post.AddChild("Live");
    auto& attacker = post.Add<AttackerInterval>(nullptr, &live);
    // One second on and one second off gives about one change a second, so at least four in the
    // pause of 5 s.
    attacker.timeExists = 1;
    attacker.timeInterval = 1;
    int changes = 0;
    attacker.onChange = [&](bool) { ++changes; };

    Node& crossing = TestScene().Root().AddChild("Crossing");
    auto& traffic = crossing.Add<ObstacleVeh>();
    traffic.startTrs = {&crossing.AddChild("Start", {-30, 0, 0})};
    traffic.endTrs = {&crossing.AddChild("End", {30, 0, 0})};
    // Equal bounds take the chance out of the gap, which makes the number of vehicles exact.
    traffic.timeSpawnFrom = traffic.timeSpawnTo = 0.5f;
    int vehicles = 0;
    traffic.listVeh = {[&](Node& parent) -> ObstacleVehMove& {
        ++vehicles;
        return parent.AddChild("Vehicle").Add<ObstacleVehMove>();
    }};

    // Two frames let both hazards begin before time is stopped, so the pause meets them already
    // running.
    Step(2);
    Clock().SetScale(0);
    RunFor(5);
    EXPECT_GE(changes, 4) << "the barrier goes on rising and falling";
    EXPECT_EQ(vehicles, 0) << "no vehicle sets off";
    Clock().SetScale(1);
    RunFor(1.1);
    // Game time takes up where it stopped, and with a gap of 0.5 s vehicles leave at about 0.5 and
    // 1.0 s of the 1.1 s run.
    EXPECT_EQ(vehicles, 2);
    crossing.Destroy();
    post.Destroy();
    Step();
}

TEST_F(HazardRules, AnAnimatorHeldBackStartsAfterItsDelayAndAFigurePlaysItsVariant) {
    struct Case {
        bool isRandom;
        float delay;
        float from;
        float to;
    };
    // A fixed delay must be met exactly, so both bounds are the same. With a random one timeDelay
    // is 0 and must be ignored in favour of a draw between 0.2 and 0.8 s.
    for (const Case& c : {Case{false, 0.5f, 0.5f, 0.5f}, Case{true, 0, 0.2f, 0.8f}, Case{false, 1.5f, 1.5f, 1.5f}}) {
        Node& figure = TestScene().Root().AddChild("Figure");
        auto& animator = figure.Add<NodeAnimator>();
        auto& delay = figure.Add<DelayAnimation>(animator);
        delay.timeDelay = c.delay;
        delay.isRandom = c.isRandom;
        delay.timeMinRandom = c.from;
        delay.timeMaxRandom = c.to;
        figure.Add<SkeletonAnim>(animator).num = 3;
        Step();
        const double start = Clock().Now();
        EXPECT_FALSE(animator.IsEnabled());
        // The variant is already set while the animator is held back, so the figure plays the
        // right one from its first frame.
        EXPECT_EQ(animator.Parameter("Ske"), 3);
        ASSERT_TRUE(RunUntil([&] { return animator.IsEnabled(); }, 3));
        EXPECT_GE(Clock().Now() - start, c.from - 2 * kFrame);
        EXPECT_LE(Clock().Now() - start, c.to + 2 * kFrame);
        figure.Destroy();
        Step();
    }
}

} // namespace
} // namespace ribbon

namespace ribbon {
namespace {

// A world may name any of the default looks for its own hazards, whether a track of ours uses it or not.
TEST_F(HazardRules, EveryDefaultLookOfAHazardBuildsAndShowsSomething) {
    // Goes through whatever looks the resource lists, so a new one is covered without a change
    // here. The palette shares the list but is not a model.
    for (const auto& [name, description] : Content().Read("Models/Hazards").Members()) {
        if (name == "palette") continue;
        const auto model = art::LoadModel("Hazards/" + name);
        ASSERT_TRUE(model) << name;
        EXPECT_FALSE(model->bounds.IsEmpty()) << name;
        EXPECT_FALSE(model->parts.front().surfaces.empty()) << name;
    }
}

} // namespace
} // namespace ribbon
