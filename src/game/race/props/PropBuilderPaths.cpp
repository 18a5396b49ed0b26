// The props that travel: along paths that the track file draws beside the road, or back and forth on their own.

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/spline/SplineFollower.h"
#include "game/race/props/LoopSplineFollow.h"
#include "game/race/props/MoveAndRotateTweening.h"
#include "game/race/props/PropSite.h"
#include "game/race/props/TriggerSplineFollow.h"
#include "game/race/props/TriggerStartSpineFollow.h"

namespace ribbon {
namespace {

/// A path and how fast it is run.
struct PathSettings {
    /// Points the path passes through: metres along the road from the prop, to the right of its middle, and up.
    std::vector<Vec3> path;
    float speed = 30;         ///< metres a second
    bool isActiveOnce = true; ///< of a follower that the player's car starts: only the first time
    int count = 1;            ///< that follow one another along it
    float spacing = 12;       ///< metres between them
    int direction = 1;        ///< of a loop: 1 toward the path's end, -1 toward its beginning

    void Describe(Fields& fields) {
        fields.Required("path", path)("speed", speed)("isActiveOnce", isActiveOnce)("count", count);
        fields("spacing", spacing)("direction", direction);
        fields.Check(path.size() >= 2, "a path needs two points or more");
        fields.Check(speed > 0 && count >= 1 && count <= 8, "a path is run at some speed, by 1 to 8");
        fields.Check(direction == 1 || direction == -1, "a direction is 1 or -1");
    }
};

Spline PathOf(const PropSite& site, const PathSettings& settings) {
    std::vector<SplinePoint> points;
    for (const Vec3 point : settings.path) points.push_back({.position = site.OnRoad(point.x, point.y, point.z)});
    return Spline(std::move(points), 16);
}

/// Something that runs the path, looking like the entry's model, with the kind's own sound going round and its own
/// effect with it all the way.
SplineFollower& AddFollower(PropSite& site, const Spline& path, const PathSettings& settings, std::string_view model,
                            std::string_view sound, std::string_view effect) {
    Node& runner = site.node.AddChild("Follower");
    SplineFollower& follower = runner.Add<SplineFollower>(path);
    follower.followSpeed = settings.speed;
    follower.direction = settings.direction;
    site.AddLook(runner, model);
    site.AddSound(runner, sound, true);
    if (ParticleEffect* trail = site.AddEffect(runner, effect)) trail->Play();
    return follower;
}

void BuildSplineFollow(PropSite& site) {
    const auto settings = site.Read<PathSettings>();
    SplineFollower& follower =
        AddFollower(site, PathOf(site, settings), settings, "CityProps/copter", "Props/Rotor", "NavLights");
    follower.Restart(0);
    if (const Action end = site.OnEnd()) follower.onEndReached.Connect(follower, end);
    Node& trigger = site.node.AddChild("Trigger");
    site.AddRoadTriggerAt(trigger, site.TriggerAt(20));
    trigger.Add<TriggerSplineFollow>(follower, settings.isActiveOnce);
}

void BuildStartSplineFollow(PropSite& site) {
    const auto settings = site.Read<PathSettings>();
    const Spline path = PathOf(site, settings);
    std::vector<SplineFollower*> followers;
    for (int i = 0; i < settings.count; ++i) {
        SplineFollower& follower =
            AddFollower(site, path, settings, "CityProps/stuntPlane", i == 0 ? "Props/Motor" : "", "SmokeTrail");
        // The first leads; the others stand behind it, in a line.
        follower.Restart(path.Travel(0, float(settings.count - 1 - i) * settings.spacing));
        followers.push_back(&follower);
    }
    if (const Action end = site.OnEnd()) followers.front()->onEndReached.Connect(*followers.front(), end);
    Node& trigger = site.node.AddChild("Trigger");
    site.AddRoadTriggerAt(trigger, site.TriggerAt(60));
    trigger.Add<TriggerStartSpineFollow>(std::move(followers));
}

void BuildLoopSpline(PropSite& site) {
    const auto settings = site.Read<PathSettings>();
    SplineFollower& follower =
        AddFollower(site, PathOf(site, settings), settings, "CityProps/blimp", "Props/Motor", "NavLights");
    follower.Restart(settings.direction > 0 ? 0 : 1);
    follower.GetNode().Add<LoopSplineFollow>(follower);
}

void BuildMoveAndRotate(PropSite& site) {
    const auto settings = site.Read(MoveAndRotateSettings{
        .timeDelay1 = 0.6f,
        .timeDelay2 = 1.2f,
        .duration = 2.6f,
        .secondsPos = {0, 0, 16},
        .secondsRot = {0, 70, 0},
    });
    Node& mover = site.node.AddChild("Mover");
    Node& look = site.AddLook(mover, "CityProps/forklift");
    site.AddSound(mover, "Props/Winch", true);
    if (ParticleEffect* smoke = site.AddEffect(mover, "ExhaustSmoke", {0.6f, 1, 1.6f})) smoke->Play();
    mover.Add<MoveAndRotateTweening>(settings, FindPart(look, "Warning"));
}

} // namespace

void BuildPathProp(PropSite& site) {
    static const std::map<std::string, void (*)(PropSite&), std::less<>> kBuilders{
        {"splineFollow", BuildSplineFollow},
        {"startSplineFollow", BuildStartSplineFollow},
        {"loopSpline", BuildLoopSpline},
        {"moveAndRotate", BuildMoveAndRotate},
    };
    kBuilders.at(site.kind)(site);
}

} // namespace ribbon
