#include "game/race/track/TrackStudio.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/PictureStudio.h"
#include "engine/graphics/Stage.h"
#include "game/cars/RenderCarPhoto.h"
#include "game/race/LevelMapControl.h"
#include "game/race/track/TrackArt.h"
#include "game/race/track/TrackBuilder.h"

namespace ribbon {
namespace {

constexpr Vec3 kEye{0, 3.8f, -7.5f}; ///< metres from the place seen, in the road's frame: where the race camera rides
constexpr float kLookAhead = 14;
constexpr float kFieldOfView = 66;
constexpr float kPlayerColumn = 2.6f; ///< metres right of the middle: the player's place on the grid
constexpr float kLandmarkBack = 60;   ///< metres before a landmark that the road passes through
/// Metres back for each metre that a landmark stands beside the road, which keeps it some 13 degrees off the
/// portrait view's middle, well within its 20 degrees.
constexpr float kLandmarkSlope = 4.5f;

/// The cars of a grid, each a different one. A boss's grid holds two: the player's and the boss's beside it.
void FillGrid(Node& set, const LevelMapControl& map) {
    struct Entrant {
        int car;
        int skin;
        int level;
    };
    constexpr std::array<Entrant, 6> kCars{{{4, 12, 1}, {9, 3, 2}, {14, 20, 0}, {2, 7, 1}, {21, 28, 0}, {17, 15, 2}}};
    const size_t places = map.isMapBoss ? 2 : map.startPos.size();
    for (size_t slot = 0; slot < places; ++slot) {
        const auto [car, skin, level] = kCars[slot % kCars.size()];
        Node& stand = set.AddChild("Car", map.startPos[slot]->Position(), map.startPos[slot]->Rotation());
        stand.Add<RenderCarPhoto>(fmt::format("Art/Skins/{}", skin), "Art/Wheels/0").RenderCar(car, level);
    }
}

} // namespace

float TrackViewDistance(std::string_view view, const TrackArt& art) {
    // Over the player's place, or on a boss's grid between the player and the boss.
    if (view == "start") return art.file.boss ? art.grid - 4 : art.grid - 12;
    if (view == "finish") return art.finish - 60;
    if (view == "landmark") {
        // A model that the file names as its landmark, from far enough back that one beside the road is in view.
        for (const TrackThing& thing : art.things) {
            if (thing.landmark) return thing.at - std::max(kLandmarkBack, std::abs(thing.offset) * kLandmarkSlope);
        }
        for (const TrackThing& thing : art.things) {
            const bool landmark =
                thing.kind == ThingKind::bridge || thing.kind == ThingKind::tunnel || thing.kind == ThingKind::flyover;
            if (landmark) return thing.at - 50;
        }
        // Else where the road first passes under itself.
        const std::vector<RoadRow>& rows = art.layout.Rows();
        for (const RoadRow& low : rows) {
            for (const RoadRow& high : rows) {
                const bool over = high.position.y - low.position.y > 6 && std::abs(high.distance - low.distance) > 100;
                const Vec2 apart = Vec2(low.position.x, low.position.z) - Vec2(high.position.x, high.position.z);
                if (over && glm::length(apart) < 4) return low.distance - 60;
            }
        }
        // Else its first set piece: a loop or a jump.
        for (int i = 0; i < std::ssize(art.file.pieces); ++i) {
            const PieceKind kind = art.file.pieces[i].kind;
            if (kind == PieceKind::loop || kind == PieceKind::ramp) return art.layout.PieceStart(i) - 45;
        }
        // Else the first model that stands across the road on every lap, such as a gate.
        for (const TrackThing& thing : art.things) {
            if (thing.kind == ThingKind::model && thing.offset == 0 && thing.lap == 0) return thing.at - 60;
        }
        return art.layout.Length() / 2;
    }
    const std::optional<float> metres = ParseNumber<float>(view);
    if (!metres)
        throw std::runtime_error(
            fmt::format("a track's view is start, landmark, finish, above or metres, not {}", view));
    return *metres;
}

namespace {

Camera& TrackPicture(Node& set, std::span<const std::string_view> arguments, float aspect) {
    if (arguments.size() != 3) throw std::runtime_error("a track's picture is named track/<world>/<name>/<view>");
    const std::string path = fmt::format("Tracks/{}/{}", arguments[0], arguments[1]);
    Stage& stage = set.Add<Stage>();
    LevelMapControl& map = BuildTrack(set, path);
    stage.environment = map.levelConfig.environment;
    map.ActiveLap(1); // the first lap's objects, with every pad and the coin still there to be seen
    const TrackArt& art = *LoadTrackArt(path);

    Node& eye = set.AddChild("Camera");
    Camera& camera = eye.Add<Camera>(Camera::Target::Viewport);
    camera.fieldOfView = kFieldOfView;
    if (arguments[2] == "above") {
        Bounds bounds;
        for (const RoadRow& row : art.layout.Rows()) bounds.Include(row.position);
        const float size = std::max(bounds.Size().x, bounds.Size().z);
        eye.SetPose(bounds.Center() + Vec3(0, size * 1.1f, -size * 0.25f), LookRotation(Vec3(0, -0.95f, 0.25f)));
        camera.farClip = size * 3;
        stage.environment.fog = false;
        if (Node* skyline = map.GetNode().FindChild("Skyline")) skyline->SetActive(false);
        for (MeshRenderer* renderer : map.GetNode().FindAll<MeshRenderer>()) renderer->drawDistance = kInfinity;
    } else {
        const float distance = TrackViewDistance(arguments[2], art);
        const SplineSample at = art.layout.At(distance);
        const SplineSample ahead = art.layout.At(distance + kLookAhead);
        const bool start = arguments[2] == "start";
        const Vec3 beside(start && !map.isMapBoss ? kPlayerColumn : 0, 0, 0);
        const Vec3 place = at.TransformPoint(kEye + beside);
        // A wide picture, such as a stage's card, sees as far across as the portrait view sees up and down, and
        // looks level, so that what stands ahead fills it in place of the road at its feet.
        const bool wide = aspect > 1;
        if (wide) camera.fieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(kFieldOfView / 2)) / aspect));
        const float aim = wide ? kEye.y : 1;
        eye.SetPose(place, LookRotation(ahead.TransformPoint(beside + Vec3(0, aim, 0)) - place, at.up));
        if (start) FillGrid(set, map);
    }
    if (Node* skyline = map.GetNode().FindChild("Skyline"))
        skyline->SetPosition({eye.Position().x, 0, eye.Position().z});
    return camera;
}

} // namespace

void RegisterTrackPictures() {
    Pictures().Register("track", TrackPicture);
}

} // namespace ribbon
