#pragma once

#include <deque>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/math/Random.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// One of the effects of content/Effects, at its node and to its node's scale. It runs on game time and draws from a
/// random stream of its own, so no effect ever changes a race. Switching it off ends it.
class ParticleEffect : public Component {
public:
    using Visitor = std::function<void(const EmitterSettings&, const Particle&)>;

    /// Throws a ContentError when there is no effect of that name.
    ParticleEffect(Node& node, std::string_view name);
    /// The settings must outlive it.
    ParticleEffect(Node& node, const EffectSettings& settings);

    /// Starts it, unless it loops and is playing already.
    void Play();
    /// No more particles are born; those in the air live on.
    void Stop();
    void SetPlaying(bool value) { value ? Play() : Stop(); }
    /// Removes every particle at once.
    void Clear();
    void Restart();
    /// From `Play` until `Stop`, or until an effect that does not loop has lost its last particle.
    bool IsPlaying() const { return playing; }

    /// Runs it ahead, as for a still picture.
    void Advance(float seconds);

    const EffectSettings& Settings() const { return settings; }
    bool HasParticles() const;
    /// Every living particle, emitter by emitter. `pose` is where the node is drawn.
    void VisitParticles(const Mat4& pose, const Visitor& visit) const;

    Color tint;                 ///< multiplies every particle's colour
    bool playsOnEnable = false; ///< starts whenever its node is switched on
    Signal<> stopped;           ///< it has ended, and its last particle has gone

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Emit(float seconds);
    /// Whether any emitter has particles still to make.
    bool IsEmitting() const;

    const EffectSettings& settings;
    std::vector<std::deque<ParticleBirth>> births; ///< of each emitter, oldest first
    Random random{0};
    bool playing = false;
    bool busy = false; ///< playing, or waiting for its last particles

    // Seconds on a clock that runs only while it is busy.
    double now = 0;
    double startTime = 0;
    double stopTime = 0;
    std::optional<Vec3> lastPosition;
};

/// An effect on a new child of `parent`, not playing yet.
ParticleEffect& AddEffect(Node& parent, std::string_view name, Vec3 localPosition = Vec3(0),
                          Quat localRotation = kNoRotation);

/// Plays an effect at a place in the world, on a new child of `parent` that is removed when the effect has ended.
ParticleEffect& PlayEffect(std::string_view name, Node& parent, Vec3 worldPosition);

} // namespace ribbon
