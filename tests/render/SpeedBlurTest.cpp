/*
 * Draws each case three times, without the car, with it, and with it under speed blur, then
 * compares the pictures pixel by pixel. The first two pictures tell which pixels show the car; the
 * third must leave those as they were and change enough of the road near the left and right edges.
 * The fixture lays out the road, Dress swaps the car's shape, Drive moves car and camera in fixed
 * steps, and Draw reads a picture back. No step may run between the three draws, since they can be
 * compared only from one pose.
 */
#include <fmt/format.h>

#include "art/MeshBuilder.h"
#include "art/cars/CarModel.h"
#include "art/cars/CarShape.h"
#include "engine/data/Resources.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Stage.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Pointer.h"
#include "game/cars/CarBody.h"
#include "game/race/camera/BlurManager.h"
#include "game/race/camera/ChaseRig.h"
#include "render/HeadlessContext.h"
#include "render/Renderer.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

// The screen, the rig's aspect ratio and the render target share this size, and the pixel loops
// index the pictures by it.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

/// The race camera behind a car on a chequered road along z, with the speed blur of the race's own tuning.
class SpeedBlurTest : public EngineTest {
protected:
    SpeedBlurTest() {
        Input().SetScreenSize({kWidth, kHeight});
        camera.background = Camera::Background::Solid;
        Texture chequer{.width = 2,
                        .height = 2,
                        .pixels = {40, 40, 40, 255, 230, 230, 230, 255, 230, 230, 230, 255, 40, 40, 40, 255}};
        // Hard edges between dark and light cells give the blur something to change; a plain road
        // would look the same streaked as sharp.
        chequer.smooth = false;
        art::MeshBuilder ground;
        // The road is 120 wide and 2000 long with 30 by 500 repeats of the texture, so a repeat
        // covers 4 units both ways and a cell 2.
        ground.Quad({-60, 0, -100}, {-60, 0, 1900}, {60, 0, 1900}, {60, 0, -100}, Vec2(0), Vec2(30, 500));
        Add("Road", ground.Take(), {.shading = Shading::Unlit, .texture = std::make_shared<Texture>(chequer)});

        car = &stage.GetNode().AddChild("Car");
        chased.road = {.up = kUp, .forward = kForward};
        // Reads the road position when called, so the straight road ahead moves along with the
        // car.
        chased.roadAhead = [this](float metres) {
            return SplineSample{.position = chased.road.position + kForward * metres, .up = kUp, .forward = kForward};
        };
        rig.RecalculateAspectRatioFactor({kWidth, kHeight});
        rig.Snap(chased);
    }

    /// Dresses the car as a car shape with its wheels, all in red, which nothing else is.
    void Dress(const std::string& shape) {
        // What the last shape left must go first, or its body and wheels would be painted and
        // drawn with the new ones.
        for (const auto& child : car->Children()) child->Destroy();
        Step();
        CarBody& body = AddCarBody(*car, shape, art::kCarLevels - 1);
        // A shadow would come and go with the car, and the road beneath it would be counted as
        // car.
        body.shadow.SetActive(false);
        for (const Node* anchor : body.wheelTrs) {
            Node& holder = car->AddChild("Wheel");
            FitWheel(holder, AddCarWheel(holder, "Art/Wheels/0"), *anchor);
        }
        // Unlit, so that no shading can bring a car pixel to the colour of the road behind it and
        // hide it from the count. The wheels must be in place by now, as the search paints what it
        // finds.
        const auto red = std::make_shared<Material>(Material{.shading = Shading::Unlit, .color = Color::Hex(0xff0000)});
        for (MeshRenderer* renderer : car->FindAll<MeshRenderer>()) {
            for (Surface& surface : renderer->surfaces) surface.material = red;
        }
    }

    /// The widest, the tallest and the longest of the cars.
    static std::set<std::string> LargestShapes() {
        // Pairs compare by size first and by name on a tie. A car that is both widest and longest
        // appears once in the set, which then holds two names.
        std::array<std::pair<float, std::string>, 3> largest;
        for (const std::string& shape : Content().List("Art/Cars")) {
            const Vec3 size = art::LoadCarModel(shape, art::kCarLevels - 1)->bounds.Size();
            for (int axis = 0; axis < 3; ++axis) largest[axis] = std::max(largest[axis], {size[axis], shape});
        }
        return {largest[0].second, largest[1].second, largest[2].second};
    }

    Node* Add(std::string name, const Mesh& mesh, Material material) {
        Node& node = stage.GetNode().AddChild(std::move(name));
        node.Add<MeshRenderer>(
            std::vector<Surface>{{std::make_shared<Mesh>(mesh), std::make_shared<Material>(std::move(material))}});
        return &node;
    }

    /// Drives the car and its camera on at a steady speed in a lane.
    void Drive(float seconds) {
        // Rounding keeps a quotient just below a whole number from losing a step. The rig is
        // stepped every time, while the nodes get their pose once at the end, before anything is
        // drawn.
        for (long step = std::lround(seconds / FrameClock::kFixedStep); step > 0; --step) {
            now += FrameClock::kFixedStep;
            // Speed is in km/h: 360 / 3.6 is 100 metres a second, so two seconds cover 200 of the
            // road's 1900 metres ahead.
            chased.road.position.z += chased.speed / 3.6f * FrameClock::kFixedStep;
            chased.position = chased.road.position + Vec3(lane, 0, 0);
            rig.Step(chased, now);
        }
        car->SetPosition(chased.position);
        const CameraData1 pose = rig.Pose();
        camera.GetNode().SetPose(pose.position, pose.rotation);
        camera.fieldOfView = pose.fieldOfView;
    }

    // Zero strength and width give the sharp picture. The result has four bytes a pixel, row by
    // row.
    std::vector<uint8_t> Draw(float strength, float width) {
        camera.blurStrength = strength;
        camera.blurWidth = width;
        BlurManager::FocusOn(camera, *car);
        renderer.Draw(camera, target);
        return target.Read().pixels;
    }

    // Declared before the renderer and the target, so it is built before them and destroyed after
    // them.
    render::HeadlessContext context;
    render::Renderer renderer;
    render::RenderTarget target{kWidth, kHeight};
    Stage& stage = TestScene().Add<Stage>("Stage");
    Camera& camera = stage.GetNode().AddChild("Camera").Add<Camera>();
    Node* car = nullptr;

    FollowCarCameraParameters tuning = Content().Load<FollowCarCameraParameters>("Race/Camera");
    BlurManager::Ranges blur = Content().Load<BlurManager::Ranges>("Race/Blur");
    ChaseRig rig{tuning};
    ChasedCar chased;
    float lane = 0;
    // Runs on through all cases while the road position goes back to zero, so the rig sees time
    // move forward.
    double now = 0;
};

TEST_F(SpeedBlurTest, TheRaceCameraSeesThePlayersCarSharpAndTheEdgesStreakedAtEverySpeedAndInEveryLane) {
    for (const std::string& shape : LargestShapes()) {
        Dress(shape);
        for (const float speed : {150.f, 250.f, 300.f, 360.f}) {
            for (const float offset : {0.f, -7.f, 7.f}) {
                SCOPED_TRACE(fmt::format("{} at {} km/h, {} m off the middle", shape, speed, offset));
                if (speed > 300) rig.StartNitro(now);
                chased.speed = speed;
                chased.road.position = Vec3(0);
                lane = offset;
                // This short drive brings the car's position in line with the reset road and the
                // new lane. Without it the snap would get the position where the last case ended.
                Drive(0.02f);
                rig.Snap(chased);
                Drive(2);
                car->SetActive(false);
                const std::vector<uint8_t> bare = Draw(0, 0);
                car->SetActive(true);
                const std::vector<uint8_t> sharp = Draw(0, 0);
                const float strength = blur.strengthBlur.LerpRelativeToOtherRange(blur.speedStrengthBlur, speed);
                const std::vector<uint8_t> blurred =
                    Draw(strength, blur.widthBlur.LerpRelativeToOtherRange(blur.speedWidthBlur, speed));

                int carPixels = 0, carChanged = 0, edgePixels = 0, edgeChanged = 0;
                for (int y = 0; y < kHeight; ++y) {
                    for (int x = 0; x < kWidth; ++x) {
                        // Compares all four channels; the pixel at x 10, y 2 starts at byte (2 *
                        // 270 + 10) * 4 = 2200.
                        const auto differ = [at = (size_t(y) * kWidth + x) * 4](const auto& a, const auto& b) {
                            return !std::equal(&a[at], &a[at + 4], &b[at]);
                        };
                        // A car pixel at the edge counts as car, not as road. The edges are
                        // columns 0 to 32 and 236 to 269, in rows above number 240.
                        if (differ(bare, sharp)) {
                            ++carPixels;
                            carChanged += differ(sharp, blurred);
                        } else if ((x < kWidth / 8 || x >= kWidth * 7 / 8) && y > kHeight / 2) {
                            ++edgePixels;
                            edgeChanged += differ(sharp, blurred);
                        }
                    }
                }
                // 270 * 480 / 40 asks for more than 3240 pixels, so that the next check cannot
                // pass on an absent or tiny car.
                EXPECT_GT(carPixels, kWidth * kHeight / 40) << "the car is in the picture, and large";
                EXPECT_EQ(carChanged, 0);
                // The bound grows with the strength: at 0.8, more than a tenth of the edge pixels
                // must change.
                EXPECT_GT(float(edgeChanged), float(edgePixels) * strength / 8) << "the road at the edges streaks";
            }
        }
    }
}

} // namespace
} // namespace ribbon
