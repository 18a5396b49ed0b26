#pragma once

#include <string>

#include "engine/data/Json.h"
#include "engine/scene/Node.h"
#include "game/race/props/PropClip.h"
#include "game/race/track/TrackFile.h"

namespace ribbon {

class AudioSource;
class Collider;
class LevelMapControl;
class ParticleEffect;
class PropLinks;
class RoadLayout;
struct TrackArt;

namespace art {
struct Model;
}

/// One prop of a track file while the track is being made: what its entry says, where it stands, and the helpers
/// that every kind of prop builds itself with. The entry's own settings are read by the kind.
struct PropSite {
    PropSite(LevelMapControl& map, const TrackArt& art, PropLinks& links, Node& parent, const TrackThing& thing);

    /// The entry as a record of that kind's settings, which also allows its members in the entry.
    template <class Settings>
    Settings Read(Settings settings = {}) {
        Fields fields(entry);
        settings.Describe(fields);
        for (const std::string_view key : fields.Keys()) allowed.push_back(key);
        return settings;
    }
    /// Fails on a member of the entry that neither the common ones nor the kind's settings know.
    void CheckMembers() const;

    /// The entry's model, or that kind's own, on a new child of `parent`.
    Node& AddLook(Node& parent, std::string_view model) const;
    std::shared_ptr<const art::Model> LoadLook(std::string_view model) const;
    /// The entry's clip, or that kind's own.
    PropClip Clip(PropClip fallback) const;
    /// Metres along the road of the prop's trigger: `reach` metres before it, unless the entry says otherwise.
    float TriggerAt(float reach) const;
    /// A trigger over the whole road there, on a new child of `parent`.
    Collider& AddRoadTrigger(Node& parent, float reach) const;
    /// A trigger over the whole road at a distance along it, on that node.
    Collider& AddRoadTriggerAt(Node& here, float distance) const;
    /// The entry's sound, or that kind's own; nothing for "".
    AudioSource* AddSound(Node& node, std::string_view clip, bool loop = false) const;
    /// The entry's effect, or that kind's own; nothing for "".
    ParticleEffect* AddEffect(Node& node, std::string_view effect, Vec3 localPosition = Vec3(0)) const;
    /// What plays an effect and a sound, either of which may be missing.
    static Action Play(ParticleEffect* effect, AudioSource* sound);

    /// What to call when the prop comes to its end, for the props that wait for it.
    Action OnEnd() const;
    /// Binds an entry point of the prop to what the entry's `when` names: another prop's end, or a trigger that many
    /// metres along the road from the prop. False when there is no `when`.
    bool BindWhen(Action entry) const;

    /// A new child of `parent` where another of the prop would stand `along` metres further down the road; `side`
    /// -1 mirrors it to the other side of the road.
    Node& AddAlong(Node& parent, float along, float side = 1) const;
    /// A place on the road `along` metres from the prop, `across` to the right of the middle and `up` above it.
    Vec3 OnRoad(float along, float across, float up) const;

    LevelMapControl& map;
    const TrackArt& art;
    PropLinks& links;
    const TrackThing& thing;
    Json entry;
    std::string kind;
    Node& node; ///< the prop's own, where it stands
    mutable std::vector<std::string_view> allowed;
};

/// A trigger over the whole road, for cars, `distance` metres along it, on that node.
Collider& AddTriggerAcrossRoad(Node& here, const RoadLayout& layout, float distance);

/// Builds the prop of each kind. docs/content.md describes their entries.
void BuildAnimatedProp(PropSite& site);
void BuildPathProp(PropSite& site);
void BuildStackProp(PropSite& site);
/// The tank track's targets and ammunition: game/race/tank/TankProps.cpp.
void BuildTankProp(PropSite& site);

} // namespace ribbon
