/*
 * Checks the life of nodes and components: the order of callbacks, the pace of fixed steps, what
 * survives a scene load, and where children stand and are drawn. Witness writes its callbacks into
 * a log owned by the fixture, and a test drives the engine with Step or Tick before it reads the
 * log. Node changes such as Destroy are followed by a step before their effects are checked.
 */
#include <gmock/gmock.h>

#include "support/Harness.h"

namespace ribbon {
namespace {

using testing::ElementsAre;

/// Writes down every callback but the updates, which it counts.
class Witness : public Component {
public:
    Witness(Node& node, std::vector<std::string>& log) : Component(node), log(log) {}

    int steps = 0;

private:
    void Awake() override { log.push_back("awake"); }
    void OnEnable() override { log.push_back("enable"); }
    void Start() override { log.push_back("start"); }
    void OnDisable() override { log.push_back("disable"); }
    void OnDestroy() override { log.push_back("destroy"); }
    void FixedUpdate() override { ++steps; }

    std::vector<std::string>& log;
};

// A base class of its own because bases are destroyed in reverse order. As a member of SceneTest
// the log would go before EngineTest does, and a Witness destroyed with the engine would write
// into a dead vector.
struct WithLog {
    std::vector<std::string> log;
};

// The log comes first, so that it outlasts the engine.
class SceneTest : protected WithLog, public EngineTest {};

TEST_F(SceneTest, CallbacksFollowTheHierarchyAndStartComesOnce) {
    Node& parent = TestScene().Root().AddChild("Parent");
    parent.AddChild("Child").Add<Witness>(log);
    Step();
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    parent.Destroy();
    Step();
    EXPECT_THAT(log, ElementsAre("awake", "enable", "start", "disable", "enable", "disable", "destroy"));
}

TEST_F(SceneTest, FixedStepsKeepTheirPaceAtAnyFrameRateAndAHitchIsClamped) {
    Witness& witness = TestScene().Add<Witness>("Witness", log);
    for (const int rate : {30, 60, 80}) {
        witness.steps = 0;
        // Two seconds of frames must give about 100 steps, one per 20 ms. At 80 frames a second a
        // frame lasts 12.5 ms, so some frames run no step and the remainder has to be carried
        // over.
        for (int frame = 0; frame < 2 * rate; ++frame) engine.Tick(1.0 / rate);
        EXPECT_NEAR(witness.steps, 100, 1) << rate;
    }
    witness.steps = 0;
    // Unclamped, a frame of 60 s would run 3000 steps.
    engine.Tick(60);
    EXPECT_LE(witness.steps, 6);
}

TEST_F(SceneTest, ASingleLoadEndsEveryOtherSceneButSparesWhatIsKept) {
    for (const char* name : {"A", "B", "C"}) Scenes().Define(name, [](Scene&) {});
    Scenes().Load("A");
    Scenes().Load("B", LoadMode::Additive);
    Step(2);
    const Ref<Node> lost = Scenes().Find("A")->Root().AddChild("Lost");
    const Ref<Node> kept = Scenes().Find("B")->Root().AddChild("Kept");
    kept->KeepAcrossLoads();

    const SceneChange load = Scenes().Load("C");
    // Load only asks for the change here; the old scenes are gone after the steps that follow.
    EXPECT_FALSE(load.IsDone());
    Step(2);
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Scenes().ActiveName(), "C");
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AChildFollowsItsParentInALeftHandedWorld) {
    Node& parent = TestScene().Root().AddChild("Parent");
    const Node& child = parent.AddChild("Child", kForward);
    EXPECT_EQ(child.Position(), kForward);
    // A quarter turn about up takes forward (0, 0, 1) to (1, 0, 0), and the parent's height adds
    // 5.
    parent.SetPose({0, 5, 0}, glm::angleAxis(glm::radians(90.f), kUp));
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 5, 0)), 1e-5);
}

TEST_F(SceneTest, ANodeIsDrawnBetweenThePosesOfWhatMovesAboveIt) {
    Node& still = TestScene().Root().AddChild("Still", {0, 0, 4});
    Node& car = still.AddChild("Car");
    Node& wheel = car.AddChild("Wheel", kRight);
    const Node& flame = wheel.AddChild("Flame", kUp);
    car.Interpolate();
    car.SetLocalPosition({10, 0, 0});
    // Halfway between its poses at 0 and 10 the car is at x = 5. The wheel adds 1 to x, the flame
    // 1 to y, and the still node gives z = 4.
    EXPECT_LT(glm::distance(Vec3(flame.DrawMatrix(0.5f)[3]), Vec3(6, 1, 4)), 1e-5);
    EXPECT_LT(glm::distance(Vec3(flame.DrawMatrix(1)[3]), flame.Position()), 1e-5);

    // With nothing between two poses above it, a node is drawn exactly where it is, even just after its parent moved.
    still.SetLocalPosition({0, 2, 4});
    const Node& sign = still.AddChild("Sign", kUp);
    EXPECT_EQ(sign.DrawMatrix(0.5f), sign.WorldMatrix());
    EXPECT_EQ(Vec3(sign.DrawMatrix(0.5f)[3]), Vec3(0, 3, 4));
}

} // namespace
} // namespace ribbon
