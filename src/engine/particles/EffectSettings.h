#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace ribbon {

class Fields;

/// The shapes up to Leaf are flat; the rest are solids.
RIBBON_ENUM(ParticleShape, Glow, Puff, Streak, Star, Burst, Ring, Dot, Square, Leaf, Chunk, Crystal, Flame, Bubble);

/// Camera: face on. Motion: drawn out along its way. Ground: lying in the effect's x-z plane. Tumbling: turning about
/// an axis of its own. Launch: with its y axis the way it was thrown.
RIBBON_ENUM(ParticleFacing, Camera, Motion, Ground, Tumbling, Launch);

/// World: left behind where it was born. Node: carried along by the effect's node. Camera: fills the air round whoever
/// looks, as weather does, repeating every `box`.
RIBBON_ENUM(ParticleSpace, World, Node, Camera);

/// One kind of particle of an effect. Lengths are metres and times are seconds; a pair [a, b] is a range from which
/// each particle draws its own value.
struct EmitterSettings {
    // When
    int burst = 0;        ///< particles at the start
    float rate = 0;       ///< and then so many a second, while the effect plays
    float delay = 0;      ///< before the start
    Vec2 life{1, 1};
    bool lasting = false; ///< the burst stays until the effect stops, and its curves repeat every `life`

    // Where
    ParticleSpace space = ParticleSpace::World;
    Vec3 offset{0};
    Vec3 box{0};     ///< the size of the space it is born in
    Vec2 radius{0};  ///< how far from there it starts, square to `direction`
    Vec3 direction{0, 0, 1};
    Vec2 spread{0};  ///< degrees away from `direction`
    Vec2 speed{0};
    float inherit = 0;   ///< the share of its node's velocity that it keeps
    float drag = 0;      ///< a second, slowing its own speed and its fall
    float gravity = 0;   ///< metres a second squared; below zero it rises
    float sway = 0;      ///< how far it flutters
    bool lands = false;  ///< never sinks below the level of its node

    // How it looks
    ParticleShape shape = ParticleShape::Glow;
    ParticleFacing facing = ParticleFacing::Camera;
    Vec2 size{1, 1};
    Vec3 proportions{1};
    float stretch = 0; ///< seconds of its way that it is drawn out over
    float spin = 0;    ///< at most, degrees a second
    Curve growth{{0, 1}};           ///< its size over its life, from 0 to 1
    Curve opacity{{0.5f, 1}, {1, 0}};
    std::vector<Color> colors{Color{}}; ///< passed through over its life
    bool assorted = false;              ///< instead it keeps one of `colors`
    float glow = 0;                     ///< 0 covers what is behind it, 1 only adds light

    void Describe(Fields& fields);
};

/// An effect as content/Effects describes it.
struct EffectSettings {
    bool loops = false;       ///< plays until it is stopped
    float duration = 0;       ///< otherwise, for how many seconds its emitters keep up their rates
    float drawDistance = 300; ///< metres
    std::vector<EmitterSettings> emitters; ///< drawn in this order

    void Describe(Fields& fields);
};

} // namespace ribbon
