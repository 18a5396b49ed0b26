#include "game/race/camera/CameraControl.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Pointer.h"
#include "game/race/LevelMapControl.h"
#include "game/race/camera/BlurManager.h"
#include "game/race/car/CarController.h"
#include "game/race/car/RaceCar.h"
#include "proving/ProvingGround.h"
#include "support/Harness.h"
#include "support/RaceTest.h"

namespace ribbon {
namespace {

/// How far apart two poses are: metres, or the turn in their axes.
float Apart(const Mat4& a, const Mat4& b) {
    float most = 0;
    for (int column = 0; column < 4; ++column) most = std::max(most, glm::distance(a[column], b[column]));
    return most;
}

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

    /// A point given in the frame of the car's place on the grid.
    Vec3 OnTheGrid(Vec3 local) const {
        const Node& place = *car->levelMapControl->startPos[3];
        return place.Position() + place.Rotation() * local;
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
        EXPECT_LT(glm::distance(eye.Position(), OnTheGrid(pose.position)), 0.01f);
        EXPECT_LT(glm::length(OnScreen(OnTheGrid(pose.lookAt))), 0.01f);
        const Mat4 still = DrawnEye();
        Drive(2);
        EXPECT_LT(Apart(DrawnEye(), still), 1e-4f) << "however the car settles on its springs";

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
        EXPECT_LT(Apart(rig->c.GetNode().DrawMatrix(0), rig->c.GetNode().DrawMatrix(1)), 1e-4f);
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
    ASSERT_LT(car->GetNode().Position().z, wreckedAt.z - 100);
    EXPECT_LT(glm::distance(Vec3(DrawnEye()[3]), OnTheGrid(tuning.posStart.position)), 0.01f);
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

/// The race camera and the speed blur in the whole game, as the race manager and the player's car call them.
class RaceCameraTest : public RaceTest {
protected:
    void TearDown() override { Input().Release(); }

    static CameraControl& Rig() { return CameraControl::Instance(); }
    static const Camera& View() { return Rig().c; }
    /// Where the camera is, in the frame of the player's car.
    static Vec3 SeenFromTheCar() { return SeenFrom(Player().GetNode()); }
    /// The same of the player's place on the grid.
    static Vec3 SeenFromTheGrid() { return SeenFrom(*Race().CurLevelmap()->startPos.at(GameManager::kPlayerSlot)); }
    static Vec3 SeenFrom(const Node& node) {
        return glm::conjugate(node.Rotation()) * (View().GetNode().Position() - node.Position());
    }
};

TEST_F(RaceCameraTest, ItShowsTheGridThenChasesThePlayersCarAndSwingsRoundAtTheFinish) {
    EXPECT_EQ(Camera::Main(), &View()) << "the window shows the race camera";
    const FollowCarCameraParameters& tuning = Rig().followCarCameraParameters;
    RunFor(1);
    EXPECT_LT(glm::distance(SeenFromTheGrid(), tuning.posStart.position), 0.01f);
    const Vec3 still = View().GetNode().Position();
    RunFor(2);
    EXPECT_LT(glm::distance(View().GetNode().Position(), still), 1e-4f) << "however the car settles on its springs";

    // A shake moves the chase, on which the camera rides once the race has started.
    const Node& pivot = Rig().GetNode();
    const Vec3 before = pivot.Position();
    Player().race.startShake(kRight, 1);
    RunFor(tuning.duringShake / 10);
    EXPECT_GT(glm::dot(pivot.Position() - before, pivot.Right()), 0.5f) << "shaken to the right";

    // Alone on the road, with the finger held down from the start.
    for (int rival = 0; rival < GameManager::kRivalCount; ++rival) Rival(rival).HideEnemy();
    Start();
    Input().Press(Input().ScreenSize() / 2.f);
    RunFor(15);
    ASSERT_GT(Player().speedKmPerHour, 30);
    EXPECT_LT(glm::length(View().GetNode().LocalPosition()), 0.2f) << "glided onto the chase";
    EXPECT_LT(SeenFromTheCar().z, -4) << "behind the car";
    EXPECT_GT(SeenFromTheCar().y, 2) << "above it";

    const float narrow = View().fieldOfView;
    Player().race.startNitro();
    RunFor(tuning.timeChangeFieldNitro + 1);
    EXPECT_GT(View().fieldOfView, narrow + tuning.maxFieldOfViewNitro * 0.8f) << "the nitro widens the view";

    // The swing round takes a second from the line.
    Player().race.finish();
    Player().isWin = true;
    RunFor(0.3);
    EXPECT_LT(SeenFromTheCar().z, 0) << "still behind the car";
    RunFor(1.2);
    EXPECT_GT(SeenFromTheCar().z, 4) << "ahead of the car";

    // The next race is seen from its grid at once.
    Race().ReInitMap();
    EXPECT_LT(glm::distance(SeenFromTheGrid(), tuning.posStart.position), 0.01f);
}

TEST_F(RaceCameraTest, TheBlurRunsOnlyWhileTheRaceDoesAndTheCarIsNeitherWreckedNorHome) {
    BlurManager& blur = *Rig().GetNode().FindAll<BlurManager>().at(0);
    // Blurred from a standstill, so that a car that is slow off the grid shows it too.
    BlurManager::Ranges& ranges = blur.ranges;
    ranges.speedStrengthBlur = ranges.speedWidthBlur = {0, 100};
    const auto expectBlur = [&](float strength) {
        EXPECT_NEAR(View().blurStrength, strength, 1e-3f) << Player().speedKmPerHour << " km/h";
    };
    RunFor(1);
    EXPECT_FALSE(blur.IsRunning());
    expectBlur(0);

    for (int rival = 0; rival < GameManager::kRivalCount; ++rival) Rival(rival).HideEnemy();
    Start();
    Input().Press(Input().ScreenSize() / 2.f);
    RunFor(6);
    ASSERT_GT(Player().speedKmPerHour, 10);
    EXPECT_TRUE(blur.IsRunning());
    expectBlur(ranges.strengthBlur.LerpRelativeToOtherRange(ranges.speedStrengthBlur, Player().speedKmPerHour));
    const auto focus =
        View().PlaceInPicture(Player().GetNode().Position(), Input().ScreenSize().x / Input().ScreenSize().y);
    ASSERT_TRUE(focus);
    EXPECT_LT(glm::distance(*focus, View().blurFocus), 0.3f) << "sharp round the car";

    // The frame after a wreck, as after the finish, the view is sharp.
    Player().isDie = true;
    Step();
    expectBlur(0);

    Race().SetGameState(GameState::endgame);
    Step();
    EXPECT_FALSE(blur.IsRunning());
    expectBlur(0);
}

} // namespace
} // namespace ribbon
