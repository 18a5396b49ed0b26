/*
 * Builds small scenes of a car, a wheel or neon and returns a camera fitted to them, for the
 * picture subjects registered at the end. Each subject's function reads its numbers from the
 * arguments, puts the parts under `set` and then calls `Photograph`, which adds the stage and the
 * camera and lets `Frame` measure what stands there. The parts must therefore be in place before
 * `Photograph` is called.
 */
#include "game/cars/CarStudio.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "engine/graphics/PictureStudio.h"
#include "engine/graphics/Stage.h"
#include "game/cars/RenderCarPhoto.h"
#include "game/data/CarDataObject.h"

namespace ribbon {
namespace {

using Arguments = std::span<const std::string_view>;

constexpr float kFieldOfView = 26;
constexpr Vec2 kHeroAngle{-40, 16};

/// The cars that model the skins and the neon.
constexpr int kSkinModel = 5;
constexpr int kNeonModel = 16;
constexpr int kNeonModelSkin = 14;

// A missing argument and one that is no number both give `fallback`: for "car/3/rear" the level at
// index 1 reads "rear" and becomes 0.
int NumberAt(Arguments arguments, size_t index, int fallback = 0) {
    return index < arguments.size() ? ParseNumber<int>(arguments[index]).value_or(fallback) : fallback;
}

/// Moves the camera, without turning it, as close as it can be while everything solid on the set stays in the middle
/// `fill` of the picture.
void Frame(Camera& camera, const Node& set, float aspect, float fill) {
    Node& eye = camera.GetNode();
    const Quat toView = glm::inverse(eye.Rotation());
    // Half the picture's height and width per unit of depth, shrunk by `fill`: 26 degrees, 0.92
    // and aspect 1 give 0.231 * 0.92 = 0.212.
    const Vec2 slope = std::tan(glm::radians(camera.fieldOfView / 2)) * fill * Vec2(aspect, 1);
    // Where the four sides of the view cross z = 0 when each just touches the subject.
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    // At least one vertex must count as solid, or the infinities above end up in the camera's
    // position.
    for (const MeshRenderer* renderer : set.FindAll<MeshRenderer>()) {
        // Only the eye's rotation is undone, so points are measured from the world's origin and
        // the camera's old position plays no part.
        const Mat4 toEye = glm::mat4_cast(toView) * renderer->GetNode().WorldMatrix();
        for (const Surface& surface : renderer->surfaces) {
            for (const Vertex& vertex : surface.mesh->vertices) {
                if (vertex.color.a < 0.2f) continue;
                const Vec3 point = TransformPoint(toEye, vertex.position);
                low = glm::min(low, Vec2(point) + slope * point.z);
                high = glm::max(high, Vec2(point) - slope * point.z);
            }
        }
    }
    // Points at x = -1 and x = 1 with z = 0 and a slope of 0.212 put the camera 2 / 0.424, about
    // 4.7 units, back. The larger distance wins, so that both axes fit and one has room to spare.
    const Vec2 distance = (high - low) / (2.f * slope);
    eye.SetPosition(eye.Rotation() * Vec3((low + high) / 2.f, -std::max(distance.x, distance.y)));
}

Camera& Photograph(Node& set, Vec2 angle, float aspect, float fill = 0.92f) {
    Camera& camera = SetUpCarStudio(set, angle);
    Frame(camera, set, aspect, fill);
    return camera;
}

void StandCar(Node& set, int id, int level, int skin, int wheel) {
    set.AddChild("Car")
        .Add<RenderCarPhoto>(fmt::format("Art/Skins/{}", skin), fmt::format("Art/Wheels/{}", wheel))
        .RenderCar(id, level);
}

Camera& CarPicture(Node& set, Arguments arguments, float aspect) {
    const int id = NumberAt(arguments, 0);
    // Stands in when the third argument is absent or is the name of a view.
    const int ownSkin = Content().Load<CarDataObject>(fmt::format("Data/CarBody/{}", id)).idSkinBasic;
    StandCar(set, id, NumberAt(arguments, 1), NumberAt(arguments, 2, ownSkin), NumberAt(arguments, 3));

    // This may also be a number, as in "car/3", which matches no view and so keeps the hero angle.
    const std::string_view view = arguments.empty() ? "" : arguments.back();
    const Vec2 angle = view == "rear"    ? Vec2(-148, 15)
                       : view == "side"  ? Vec2(90, 4)
                       : view == "chase" ? Vec2(180, 17)
                                         : kHeroAngle;
    return Photograph(set, angle, aspect);
}

Camera& SkinPicture(Node& set, Arguments arguments, float aspect) {
    StandCar(set, kSkinModel, 0, NumberAt(arguments, 0), 0);
    return Photograph(set, {-48, 26}, aspect);
}

Camera& WheelPicture(Node& set, Arguments arguments, float aspect) {
    AddCarWheel(set, fmt::format("Art/Wheels/{}", NumberAt(arguments, 0)));
    return Photograph(set, {66, 10}, aspect, 0.9f);
}

Camera& NeonPicture(Node& set, Arguments arguments, float aspect) {
    StandCar(set, kNeonModel, 0, kNeonModelSkin, 0);
    if (const int id = NumberAt(arguments, 0); id != 0) AddCarNeon(set, fmt::format("Art/Neon/{}", id));
    return Photograph(set, {-42, 22}, aspect, 0.82f);
}

} // namespace

Camera& SetUpCarStudio(Node& set, Vec2 angle) {
    // The extra 180 degrees put the camera in front of the nose, looking back at it, when
    // `angle.x` is 0.
    const Quat facing = Euler({angle.y, 180 + angle.x, 0});
    auto environment = Content().Read("Art/CarStudio").As<Environment>();
    // The light goes round with the camera, so that every view is lit alike.
    environment.toSun = AngleAxis(180 + angle.x, kUp) * environment.toSun;
    set.Add<Stage>(environment);

    auto& camera = set.AddChild("Camera", Vec3(0), facing).Add<Camera>(Camera::Target::Viewport);
    camera.fieldOfView = kFieldOfView;
    camera.farClip = 60;
    camera.background = Camera::Background::Transparent;
    return camera;
}

void RegisterCarPictures() {
    Pictures().Register("car", CarPicture);
    Pictures().Register("skin", SkinPicture);
    Pictures().Register("wheel", WheelPicture);
    Pictures().Register("neon", NeonPicture);
}

} // namespace ribbon
