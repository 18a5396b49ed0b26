#include "game/race/camera/CameraControl.h"

#include "engine/Engine.h"
#include "engine/time/FrameClock.h"
#include "game/race/LevelMapControl.h"
#include "game/race/camera/BlurManager.h"
#include "game/race/car/CarController.h"
#include "game/race/car/RaceCar.h"
#include "proving/ProvingGround.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

/// A car on a proving track, held on the grid, with the race camera following it and the speed blur on its picture.
/// The car's hooks reach the camera as the race manager connects them.
class CameraControlTest : public EngineTest {
protected:
    void Build(const proving::Sketch& sketch) {
        Node& root = TestScene().Root().AddChild("Race");
        LevelMapControl& map = proving::Build(root, sketch);
        map.Init();
        car = &AddRaceCar(root, "Car", false);
        car->race.isGameplay = [] { return true; };
        car->race.startNitro = [this] { rig->StartNitro(); };
        car->race.endNitro = [this] { rig->EndNitro(); };
        car->SetLevelMap(map);
        car->SetPosition(*map.startPos[3]);
        car->Init(nullptr, 0, false);
        car->maxSpeedKm = 300;
        rig = &AddRaceCamera(root);
        rig->InitData(isMapBoss);
        rig->Init(*car);
        rig->Respawn();
        blur = &root.AddChild("Blur").Add<BlurManager>(rig->c);
        blur->player = car;
    }

    /// One frame, with the throttle held down.
    void Tick(double seconds = 1.0 / 60) {
        car->isAccelerating = true;
        Engine::Current().Tick(seconds);
    }

    void Drive(double seconds, double frame = 1.0 / 60) {
        for (long i = std::lround(seconds / frame); i > 0; --i) Tick(frame);
    }

    /// Where the camera is drawn in this frame.
    Mat4 DrawnEye() const { return rig->c.GetNode().DrawMatrix(Clock().StepFraction()); }
    Mat4 DrawnCar() const { return car->GetNode().DrawMatrix(Clock().StepFraction()); }

    /// Where a point shows in the frame drawn now, on a 9:16 screen, from -1 to 1 each way.
    Vec2 OnScreen(Vec3 point) const { return rig->c.PlaceInPicture(point, 9.f / 16).value(); }

    bool isMapBoss = false;
    CarController* car = nullptr;
    CameraControl* rig = nullptr;
    BlurManager* blur = nullptr;
};

TEST_F(CameraControlTest, TheCarHoldsStillInTheDrawnPictureAtEveryFrameRate) {
    // Through bends at full throttle, with a nitro on the way: the car's rear corner drifts over the screen only as
    // smoothly as the car itself turns and pitches, and the camera's drawn path keeps pace with the car's drawn path
    // in every frame. A camera or a view drawn at its last fixed step instead judders by some 100 times as much.
    constexpr float kLargestDrift = 8; // screen heights a second, each second
    constexpr float kLargestPaceChange = 0.05f;
    for (const int rate : {30, 60, 80}) {
        SCOPED_TRACE(fmt::format("{} frames a second", rate));
        const double frame = 1.0 / rate;
        Build(proving::Bends());
        Tick(frame);
        car->CallStart();
        Drive(2, frame);

        std::vector<Vec2> corner;
        std::vector<float> pace; // the camera's drawn motion over the car's
        Vec3 lastEye = DrawnEye()[3], lastCar = DrawnCar()[3];
        for (int i = 0; i < rate * 8; ++i) {
            if (i == rate * 3) car->CallNitro();
            Tick(frame);
            const Vec3 eye = DrawnEye()[3], body = DrawnCar()[3];
            corner.push_back(OnScreen(TransformPoint(DrawnCar(), {0.95f, 0.4f, -2.1f})) / 2.f);
            pace.push_back(glm::distance(eye, lastEye) / glm::distance(body, lastCar));
            lastEye = eye;
            lastCar = body;
        }
        ASSERT_FALSE(car->isDie);
        EXPECT_GT(car->speedKmPerHour, 250);

        float drift = 0, paceChange = 0;
        for (size_t i = 1; i + 1 < corner.size(); ++i) {
            drift = std::max(drift, glm::length(corner[i + 1] - 2.f * corner[i] + corner[i - 1]) * float(rate * rate));
            paceChange = std::max(paceChange, std::abs(pace[i] - pace[i - 1]));
        }
        EXPECT_LT(drift, kLargestDrift);
        EXPECT_LT(paceChange, kLargestPaceChange);
        EXPECT_THAT(pace, testing::Each(testing::AllOf(testing::Gt(0.9f), testing::Lt(1.1f))));
        TestScene().Root().FindChild("Race")->Destroy();
        Tick(frame);
    }
}

TEST_F(CameraControlTest, OnTheGridItShowsThePresentationPoseAndGlidesOntoTheChaseOnceTheRaceStarts) {
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "a boss's grid" : "a grid");
        isMapBoss = boss;
        Build(proving::Straight());
        Drive(1);
        const FollowCarCameraParameters& tuning = rig->followCarCameraParameters;
        const auto& pose = boss ? tuning.posStartBoss : tuning.posStart;
        const Node& eye = rig->c.GetNode();
        const Node& body = car->GetNode();
        EXPECT_LT(glm::distance(eye.Position(), body.Position() + body.Rotation() * pose.position), 0.01f);
        EXPECT_LT(glm::length(OnScreen(body.Position() + body.Rotation() * pose.lookAt)), 0.01f);

        // Each second of steps covers about a quarter of the way that is left.
        car->CallStart();
        const float away = glm::length(eye.LocalPosition());
        Drive(1);
        EXPECT_NEAR(glm::length(eye.LocalPosition()) / away, 0.74f, 0.01f);
        Drive(15);
        EXPECT_LT(glm::length(eye.LocalPosition()), 0.02f * away);
        TestScene().Root().FindChild("Race")->Destroy();
        Tick();
    }
}

TEST_F(CameraControlTest, ARespawnOrANewRaceCutsStraightToTheCar) {
    Build(proving::Straight());
    Tick();
    car->CallStart();
    Drive(5);
    const Vec3 wreckedAt = car->GetNode().Position();
    const float speed = car->speedKmPerHour;
    car->Respawn(); // where it was last on the road, at a standstill

    // Not a frame is drawn on the way, and the camera looks as far ahead as it did before the wreck.
    const auto expectCut = [&] {
        const Mat4 from = rig->c.GetNode().DrawMatrix(0), to = rig->c.GetNode().DrawMatrix(1);
        for (int column = 0; column < 4; ++column) EXPECT_LT(glm::distance(from[column], to[column]), 1e-4f);
    };
    expectCut();
    const FollowCarCameraParameters& tuning = rig->followCarCameraParameters;
    const float n = tuning.targetSpeedRangeForCalculations.GetInverseLerpValue(speed);
    const Vec3 behind = car->GetNode().Position() - Vec3(DrawnEye()[3]);
    EXPECT_NEAR(-behind.y, Lerp(tuning.offsetFromCarAtMinSpeed, tuning.offsetFromCarAtMaxSpeed, n).y, 0.3f);
    EXPECT_GT(behind.z, 5);
    EXPECT_LT(std::abs(OnScreen(car->GetNode().Position()).x), 0.05f);

    // The next race, prepared behind the menus, is seen at once from the grid's presentation pose.
    car->SetPosition(*car->levelMapControl->startPos[3]);
    car->Init(nullptr, 0, false);
    rig->Reset();
    expectCut();
    const Node& body = car->GetNode();
    ASSERT_LT(body.Position().z, wreckedAt.z - 100);
    EXPECT_LT(glm::distance(Vec3(DrawnEye()[3]), body.Position() + body.Rotation() * tuning.posStart.position), 0.01f);
}

TEST_F(CameraControlTest, TheBlurGrowsWithSpeedAndIsGoneOnceTheCarHasFinished) {
    Build(proving::Straight());
    blur->ranges.speedStrengthBlur = {100, 200};
    blur->ranges.strengthBlur = {0, 1};
    blur->ranges.speedWidthBlur = {150, 250};
    blur->ranges.widthBlur = {0.5f, 1};
    const auto expected = [&](float speed) {
        return Vec2(Clamp01((speed - 100) / 100), 0.5f + 0.5f * Clamp01((speed - 150) / 100));
    };
    Tick();
    car->CallStart();
    std::set<int> seen; // in bands of 25 km/h
    for (int frame = 0; frame < 60 * 40 && !car->isWin; ++frame) {
        Tick();
        if (car->isWin) break;
        const Camera& c = rig->c;
        ASSERT_NEAR(c.blurStrength, expected(car->speedKmPerHour).x, 1e-4f) << car->speedKmPerHour << " km/h";
        ASSERT_NEAR(c.blurWidth, expected(car->speedKmPerHour).y, 1e-4f) << car->speedKmPerHour << " km/h";
        seen.insert(int(car->speedKmPerHour / 25));
    }
    ASSERT_TRUE(car->isWin);
    EXPECT_GE(seen.size(), 10u) << "the speeds of a whole run up";
    Tick();
    EXPECT_EQ(Vec2(rig->c.blurStrength, rig->c.blurWidth), Vec2(0));
}

} // namespace
} // namespace ribbon
