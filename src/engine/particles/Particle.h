#pragma once

#include <optional>

#include "engine/particles/EffectSettings.h"

namespace ribbon {

/// All that is kept of a particle. The rest follows from its seed and its age, and is worked out only when it is
/// drawn, so particles that nobody sees cost next to nothing.
struct ParticleBirth {
    double time;     ///< on its effect's own clock, seconds
    uint64_t seed;
    glm::mat4x3 pose; ///< of the effect's node
    Vec3 velocity;    ///< of the effect's node, metres a second
};

/// A particle at one moment, in the world.
struct Particle {
    Vec3 position;
    Vec3 velocity; ///< its own, without what it has from its node; metres a second
    Vec3 launch;   ///< the way it was thrown
    Vec3 axis;     ///< of its tumbling
    float angle;   ///< degrees
    float size;    ///< metres across
    Color color;

    /// Nothing once its life is over.
    static std::optional<Particle> At(const EmitterSettings& emitter, const ParticleBirth& birth, float age);
};

} // namespace ribbon
