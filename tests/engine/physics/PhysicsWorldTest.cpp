/*
 * Builds small worlds of colliders, bodies and wheels, runs them for some simulated seconds and
 * checks where things end up and which contacts were reported. Place makes a node with a collider,
 * and a test adds a RigidBody where the thing has to move. Ground and Car share kGroundLayer,
 * which lets wheels and casts pick out the ground while a car's hull ignores it. Tests that go
 * through several cases destroy their nodes and step once more before the next case, so that no
 * leftover body can touch the new ones.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gmock/gmock.h>

#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

using testing::ElementsAre;

constexpr int kGroundLayer = 6;

// Sits on the moving body's node and writes down contacts in the order they arrive, so a test can
// compare the whole sequence and notice a missing or doubled event.
struct ContactLog : Component, ContactListener {
    using Component::Component;

    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.GetNode().name); }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.GetNode().name); }
    void OnCollisionEnter(const Collision& hit) override { lines.push_back("hit " + hit.other.GetNode().name); }

    std::vector<std::string> lines;
};

class PhysicsWorldTest : public EngineTest {
protected:
    static Node& Place(std::string name, Vec3 position, ColliderSettings settings) {
        Node& node = TestScene().Root().AddChild(std::move(name), position);
        node.Add<Collider>(std::move(settings));
        return node;
    }

    static Node& Ground() {
        auto mesh = std::make_shared<Mesh>();
        // The triangles are wound so that (b - a) x (c - a) points up, the normal that the ray
        // test expects. The plane runs to z = 500 to leave room for what drives or flies forward.
        mesh->vertices = {{{-50, 0, -50}}, {{-50, 0, 500}}, {{50, 0, 500}}, {{50, 0, -50}}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        Node& node = Place("ground", Vec3(0), {MeshShape{mesh}});
        node.layer = kGroundLayer;
        return node;
    }

    /// A car's body on four wheels of the game's sizes, with the ground's layer under its hull.
    static RigidBody& Car(Vec3 position, Quat rotation = kNoRotation) {
        Node& car = TestScene().Root().AddChild("car", position, rotation);
        auto& body = car.Add<RigidBody>(BodySettings{.mass = 1200, .angularDamping = 4, .inertiaScale = 2});
        car.Add<Collider>(ColliderSettings{BoxShape{{1.9f, 0.9f, 4.2f}}, {0, 0.85f, 0}});
        // With the hull passing through the ground, the wheels alone carry the car. If they fail,
        // it sinks instead of resting on its box, and the landing test can see that.
        body.passesThrough = MaskOf(kGroundLayer);
        for (const Vec2 at : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            Node& anchor = car.AddChild("wheel", {at.x * 0.85f, 0.6f, at.y * 1.35f});
            anchor.Add<WheelCollider>(body, WheelSettings{.ground = MaskOf(kGroundLayer)});
        }
        return body;
    }

    static void ForEachWheel(RigidBody& body, const std::function<void(WheelCollider&)>& action) {
        for (const auto& anchor : body.GetNode().Children()) {
            if (auto* wheel = anchor->Find<WheelCollider>()) action(*wheel);
        }
    }
};

TEST_F(PhysicsWorldTest, EveryShapeComesToRestOnTheGround) {
    Ground();
    std::vector<Node*> nodes;
    // The default box and sphere settle with their centres at 0.5, and the capsule of height 1.02
    // at 0.51 when it stands, so one tolerance of 0.06 covers all three.
    for (const Shape& shape : {Shape(BoxShape{}), Shape(SphereShape{}), Shape(CapsuleShape{0.5f, 1.02f})}) {
        nodes.push_back(&Place("thing", {5.f * nodes.size(), 3, 0}, {shape}));
        nodes.back()->Add<RigidBody>();
    }
    RunFor(4);
    for (const Node* node : nodes) EXPECT_NEAR(node->Position().y, 0.5f, 0.06f);
}

// Such a mesh's vertices go once it has been drawn, and a body would fall through it or not by chance.
TEST_F(PhysicsWorldTest, AColliderRefusesAMeshThatIsOnlyDrawn) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{{-5, 0, -5}}, {{-5, 0, 5}}, {{5, 0, 5}}};
    mesh->indices = {0, 1, 2};
    mesh->drawnOnly = true;
    // The block holds both the adding and a short run, so the test passes whether the mesh is
    // refused at once or when the collider first enters the simulation.
    EXPECT_THROW(
        {
            Place("ground", Vec3(0), {MeshShape{mesh}});
            RunFor(0.1f);
        },
        std::logic_error);
}

// At 50 fixed steps a second, 100 m/s is 2 m a step: the ball's centre would go from z = 20 to 22
// and from 40 to 42, and overlap neither the gate at 20.9 nor the wall at 41.1 at the end of a
// step. Sweeping the path between is what finds them.
TEST_F(PhysicsWorldTest, ASmallFastBodyMissesNoThinTriggerOrWall) {
    Place("gate", {0, 0, 20.9f}, {.shape = BoxShape{{4, 4, 0.05f}}, .isTrigger = true});
    Place("wall", {0, 0, 41.1f}, {BoxShape{{4, 4, 0.2f}}});
    Node& ball = Place("ball", Vec3(0), {SphereShape{0.25f}});
    auto& body = ball.Add<RigidBody>(BodySettings{.isSwept = true});
    const auto& log = ball.Add<ContactLog>();
    body.useGravity = false;
    body.SetVelocity({0, 0, 100});
    RunFor(1);
    EXPECT_THAT(log.lines, ElementsAre("enter gate", "exit gate", "hit wall"));
    EXPECT_LT(ball.Position().z, 41.1f);
}

TEST_F(PhysicsWorldTest, ABodySlidesAlongRailsWithoutLosingSpeed) {
    // Each rail stands 4 mm further in than the one before, so the box, pressed outward at 6 m/s,
    // meets a small edge every 4 m. Friction is off, so lost forward speed would come from
    // catching on those edges. Without rails the box would drift to about x = 12 in the 2 s.
    for (int i = 0; i < 60; ++i) Place("rail", {3 - 0.004f * i, 0, 4.f * i}, {RailShape{}});
    Node& box = Place("box", Vec3(0), {BoxShape{{1.9f, 0.9f, 4.2f}}});
    auto& body = box.Add<RigidBody>(BodySettings{.mass = 1200, .friction = 0, .angularDamping = 4});
    body.useGravity = false;
    body.SetVelocity({6, 0, 100});
    RunFor(2);
    EXPECT_NEAR(body.Velocity().z, 100, 0.01f);
    EXPECT_LT(box.Position().x, 1.2f);
}

TEST_F(PhysicsWorldTest, WheelsCatchAHardLandingAndDrive) {
    Ground();
    RigidBody& body = Car({0, 6, 0});
    const Node& car = body.GetNode();
    ForEachWheel(body, [](WheelCollider& wheel) { wheel.motorTorque = 1500; });
    body.SetVelocity({0, -40, 0});
    // RunUntil gives false when the time runs out first, so this demands that the car never sinks
    // below -0.35 during the 3 s.
    EXPECT_FALSE(RunUntil([&] { return car.Position().y < -0.35f; }, 3));
    EXPECT_NEAR(car.Position().y, 0.03f, 0.03f);
    EXPECT_GT(body.Velocity().z, 25);
}

// Braked wheels hold a car on a hill, facing up it or down it, for as long as the tyres grip; on a cliff they let go.
TEST_F(PhysicsWorldTest, BrakedWheelsHoldACarStillOnASlopeWithinTheirGrip) {
    struct Case {
        float slope; ///< degrees that the ground rises along the car
        bool holds;
    };
    for (const auto [slope, holds] : {Case{8, true}, Case{-25, true}, Case{70, false}}) {
        // Turning by the negative angle about kRight lifts the ground ahead of the car, so a slope
        // of 8 faces it uphill and -25 downhill.
        const Quat tilt = AngleAxis(-slope, kRight);
        Node& ground = Ground();
        ground.SetRotation(tilt);
        RigidBody& body = Car(tilt * Vec3(0, 0.1f, 0), tilt);
        ForEachWheel(body, [](WheelCollider& wheel) { wheel.brakeTorque = 1500; });
        RunFor(2);
        const Vec3 parked = body.GetNode().Position();
        // The first 2 s let the suspension settle. A minute follows because slow creep hardly
        // shows in a short run: 0.1 mm in 60 s is under 2 micrometres a second.
        RunFor(60);
        const float crept = glm::length(body.GetNode().Position() - parked);
        if (holds) {
            EXPECT_LT(crept, 1e-4f) << slope;
        } else {
            EXPECT_GT(crept, 1) << slope;
        }
        ground.Destroy();
        body.GetNode().Destroy();
        Step(1);
    }
}

// A cone on the road rests at no cost while nothing moves near it, and still flies when it is hit or pushed: by a body
// that rolls into it, by a kinematic one that is moved through it, or by the game itself.
TEST_F(PhysicsWorldTest, ALooseThingRestsUntilSomethingMovingComesNearOrPushesIt) {
    enum class Mover { Rolling, Kinematic, Push };
    for (const Mover mover : {Mover::Rolling, Mover::Kinematic, Mover::Push}) {
        Node& ground = Ground();
        Node& cone = Place("cone", {0, 0.42f, 30}, {BoxShape{{0.5f, 0.8f, 0.5f}}});
        auto& body = cone.Add<RigidBody>(BodySettings{.mass = 5, .friction = 0.8f, .mayRest = true});
        Node& other = Place("other", {0, 0.6f, 0}, {SphereShape{0.5f}});
        auto& push = other.Add<RigidBody>(BodySettings{.mass = 50, .isKinematic = mover == Mover::Kinematic});
        // Without gravity the mover keeps its height of 0.6 and does not drop onto the ground on
        // its 30 m way to the cone.
        push.useGravity = false;
        RunFor(3);
        ASSERT_TRUE(body.IsResting());
        const Vec3 lying = cone.Position();

        if (mover == Mover::Rolling) push.SetVelocity({0, 0, 20});
        if (mover == Mover::Push) body.AddImpulse({0, 20, 25});
        for (int step = 0; step < 100; ++step) {
            // Moves 0.4 m a step, so it reaches the cone's z of 30 at step 75 and ends beyond it
            // at 39.6.
            if (mover == Mover::Kinematic) other.SetPosition({0, 0.6f, 0.4f * float(step)});
            Step(1);
            // Far from it, the cone lies exactly where it was laid to rest.
            if (mover != Mover::Push && other.Position().z < 20) {
                ASSERT_EQ(cone.Position(), lying);
            }
        }
        EXPECT_FALSE(body.IsResting());
        EXPECT_GT(cone.Position().z, lying.z + 1) << int(mover);
        ground.Destroy();
        cone.Destroy();
        other.Destroy();
        Step(1);
    }
}

TEST_F(PhysicsWorldTest, CastsSeeOnlyRunningCollidersOfTheirLayers) {
    Node& ground = Ground();
    Node& crate = Place("crate", {0, 1, 10}, {BoxShape{}});
    // The crate's top is at 1.5, so a ray from 5 meets it after 3.5 m. With the ground's mask, the
    // next ray goes through the crate to the plane below.
    EXPECT_NEAR(Physics().Raycast({0, 5, 10}, -kUp, 50).value().distance, 3.5f, 0.01f);
    EXPECT_EQ(Physics().Raycast({0, 5, 10}, -kUp, 50, MaskOf(kGroundLayer)).value().normal, kUp);
    // The crate's near face is at z = 9.5 and the cast box reaches half a metre ahead of its
    // centre, so contact comes at 9.0 m, between the two lengths tried.
    EXPECT_EQ(Physics().BoxCast({{0, 1, 0}}, 9.1f).size(), 1u);
    EXPECT_EQ(Physics().BoxCast({{0, 1, 0}}, 8.9f).size(), 0u);
    EXPECT_NEAR(crate.Find<Collider>()->ClosestPoint({0, 1, 0}).z, 9.5f, 0.01f);

    ground.SetActive(false);
    crate.SetPosition({20, 1, 10});
    Step(2);
    EXPECT_FALSE(Physics().Raycast({0, 5, 10}, -kUp, 50));
    ground.SetActive(true);
    // No step comes between switching the ground on and this ray, so a cast has to notice the
    // change by itself.
    EXPECT_TRUE(Physics().Raycast({0, 5, 10}, -kUp, 50));
}

// Body() must follow each change of the hierarchy without a step in between: null with no body
// above, the car's once it has one, null again under the trailer, and at last the one on the
// collider's own node.
TEST_F(PhysicsWorldTest, AColliderBelongsToTheBodyAboveItAsTheHierarchyNowStands) {
    Node& car = TestScene().Root().AddChild("car");
    Node& trailer = TestScene().Root().AddChild("trailer");
    Node& hull = car.AddChild("hull");
    const Collider& collider = hull.Add<Collider>(ColliderSettings{.shape = BoxShape{}});
    EXPECT_EQ(collider.Body(), nullptr);
    const RigidBody& carBody = car.Add<RigidBody>();
    EXPECT_EQ(collider.Body(), &carBody);
    hull.SetParent(trailer);
    EXPECT_EQ(collider.Body(), nullptr);
    const RigidBody& own = hull.Add<RigidBody>();
    EXPECT_EQ(collider.Body(), &own);
}

} // namespace
} // namespace ribbon
