#pragma once

#include "art/model/Model.h"
#include "engine/data/Json.h"
#include "engine/physics/Shape.h"
#include "engine/spline/Spline.h"

namespace ribbon {

class AudioSource;
class Collider;
class LevelMapControl;
class ParticleEffect;
class RoadLayout;
struct TrackThing;

/// Where one hazard of a track file stands while it is built, and the few things every kind needs: its members,
/// its model, its deadly colliders, the ground that a fair driver keeps clear of, and its sound.
struct HazardPlace {
    LevelMapControl& map;
    const RoadLayout& layout;
    const TrackThing& thing;
    Node& loose; ///< at the origin of the world: for what this hazard sets moving in world space
    Node& root;  ///< on the road at the hazard's place: x to the right, y up, z along the road
    float width; ///< metres from the middle of the road to where cars may steer

    const Json& Entry() const;
    /// Fails on any member that is neither the kind's own nor one that every hazard has.
    void Allow(std::vector<std::string_view> own) const;
    float Number(std::string_view key, float fallback, float min, float max) const;
    /// A pair of seconds, [from, to].
    Vec2 Range(std::string_view key, Vec2 fallback) const;
    /// -1 for "left", +1 for "right".
    int Side(std::string_view key, int fallback) const;
    /// The model that the entry names under `key`, or the kind's own.
    std::shared_ptr<const art::Model> Model(std::string_view key, const std::string& fallback) const;
};

/// A sound of content/Audio, heard from where its node is, which falls silent with the race's other sounds.
AudioSource& AddHazardSound(Node& node, const std::string& clip);
/// The same, going round and round whenever its node is shown.
AudioSource& AddHazardLoop(Node& node, const std::string& clip);
/// An effect of content/Effects that plays whenever its node is shown, from now on.
ParticleEffect& AddLiveEffect(Node& parent, std::string_view name, Vec3 localPosition = Vec3(0));

/// A collider that wrecks a car, and that drivers see as something to steer round.
Collider& AddDeadly(Node& node, Shape shape, Vec3 center = Vec3(0), bool isTrigger = false);
/// Ground that a danger may cover at any moment, on a node of its own: it harms nothing, but a fair driver who has
/// seen the hazard at work keeps clear of it, as do rivals.
Node& AddZone(Node& parent, Vec3 size, Vec3 center);
/// A box that holds a model, from its bounds, in the model's frame.
BoxShape BoxOf(const art::Model& model, Vec3& center);

/// The kinds, each in its own file.
void AddBall(const HazardPlace& place);
void AddShooter(const HazardPlace& place);
void AddGun(const HazardPlace& place);
void AddRocket(const HazardPlace& place);
void AddAttacker(const HazardPlace& place);
void AddFlame(const HazardPlace& place);
void AddTraffic(const HazardPlace& place);
void AddGarbage(const HazardPlace& place);
void AddTraveller(const HazardPlace& place);
void AddRotator(const HazardPlace& place);
void AddFigures(const HazardPlace& place);

} // namespace ribbon
