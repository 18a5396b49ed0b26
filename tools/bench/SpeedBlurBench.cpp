// What the speed blur costs a drawn frame of a race: the race camera behind the player's car at top speed on the first
// City track, among five rivals, drawn at 540x960 with the blur of that speed and without it.

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/data/Resources.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "game/cars/RenderCarPhoto.h"
#include "game/race/LevelMapControl.h"
#include "game/race/camera/BlurManager.h"
#include "game/race/camera/ChaseRig.h"
#include "game/race/track/TrackArt.h"
#include "game/race/track/TrackBuilder.h"
#include "render/HeadlessContext.h"
#include "render/Renderer.h"

namespace ribbon::bench {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kSpeed = 300; ///< km/h
constexpr float kStart = 150; ///< metres along the road
constexpr int kFrames = 100;
constexpr double kBlurBudget = 4;   ///< CPU milliseconds
constexpr float kRivalSpacing = 9;  ///< metres between the rows ahead
constexpr float kPlayerLane = 2.6f; ///< metres right of the middle
constexpr std::array kRivals{4, 9, 14, 21, 17};

/// A race seen from its camera, with the cars carried along the road at one speed.
class RaceView {
public:
    RaceView() {
        Node& root = Scenes().Kept().Root().AddChild("Race");
        stage = &root.Add<Stage>();
        const std::string path = "Tracks/City/1";
        const LevelMapControl& map = BuildTrack(root, path);
        stage->environment = map.levelConfig.environment;
        art = LoadTrackArt(path);
        camera = &root.AddChild("Camera").Add<Camera>(Camera::Target::Viewport);
        for (size_t i = 0; i <= kRivals.size(); ++i) {
            Node& car = root.AddChild("Car");
            car.Add<RenderCarPhoto>(fmt::format("Art/Skins/{}", i * 5), "Art/Wheels/0")
                .RenderCar(i ? kRivals[i - 1] : 2, 2);
            cars.push_back(&car);
        }
        chased.speed = kSpeed;
        chased.roadAhead = [this](float metres) { return art->layout.At(distance + metres); };
        rig.RecalculateAspectRatioFactor({kWidth, kHeight});
        Place();
        rig.Snap(chased);
        for (int step = 0; step < 100; ++step) Advance(FrameClock::kFixedStep);
    }

    /// Moves everything on by one frame's time, and returns the blur of the speed.
    void Advance(float seconds) {
        distance += kSpeed / 3.6f * seconds;
        now += seconds;
        Place();
        rig.Step(chased, now);
        const CameraData1 pose = rig.Pose();
        camera->GetNode().SetPose(pose.position, pose.rotation);
        camera->fieldOfView = pose.fieldOfView;
    }

    void Draw(bool blurred) {
        const BlurManager::Ranges& ranges = Content().Load<BlurManager::Ranges>("Race/Blur");
        camera->blurStrength =
            blurred ? ranges.strengthBlur.LerpRelativeToOtherRange(ranges.speedStrengthBlur, kSpeed) : 0;
        camera->blurWidth = ranges.widthBlur.LerpRelativeToOtherRange(ranges.speedWidthBlur, kSpeed);
        BlurManager::FocusOn(*camera, *cars[0]);
        renderer.Draw(*camera, target);
        // Software rendering draws when it must, which would charge one frame's work to the next.
        glFinish();
    }

private:
    void Place() {
        chased.road = art->layout.At(distance);
        chased.position = chased.road.TransformPoint({kPlayerLane, 0, 0});
        for (size_t i = 0; i < cars.size(); ++i) {
            const size_t row = (i + 1) / 2; // the rivals two abreast ahead of the player
            const float ahead = kRivalSpacing * float(row);
            const SplineSample at = art->layout.At(distance + ahead);
            const float lane = i == 0 ? kPlayerLane : (i % 2 ? -3.f : 3.f);
            cars[i]->SetPose(at.TransformPoint({lane, 0, 0}), at.Rotation());
        }
    }

    render::HeadlessContext context;
    render::Renderer renderer;
    render::RenderTarget target{kWidth, kHeight};
    Stage* stage = nullptr;
    Camera* camera = nullptr;
    std::vector<Node*> cars;
    std::shared_ptr<const TrackArt> art;
    const FollowCarCameraParameters& tuning = Content().Load<FollowCarCameraParameters>("Race/Camera");
    ChaseRig rig{tuning};
    ChasedCar chased;
    float distance = kStart;
    double now = 0;
};

} // namespace

RIBBON_BENCH(SpeedBlur, 0, 1) {
    const Engine engine({});
    RaceView view;
    std::array<double, 2> spent{};
    for (auto _ : state) {
        // Each frame twice, so that the two differ only in the blur.
        for (int frame = 0; frame < kFrames; ++frame) {
            view.Advance(1.f / 60);
            for (const bool blurred : {false, true}) {
                const double began = CpuMilliseconds();
                view.Draw(blurred);
                spent[blurred] += CpuMilliseconds() - began;
            }
        }
    }
    Report("race frame with the blur", spent[1] / kFrames, {kFrameBudget});
    Report("race frame without it", spent[0] / kFrames, {kFrameBudget});
    Report("the blur", (spent[1] - spent[0]) / kFrames, {kBlurBudget});
}

} // namespace ribbon::bench
