#pragma once

#include <span>

#include "render/DrawList.h"
#include "render/Program.h"

namespace ribbon {
struct EmitterSettings;
struct Particle;
} // namespace ribbon

namespace ribbon::render {

/// Draws every particle in view as one mesh, built anew each frame round the eye.
class ParticlePainter {
public:
    /// Puts the particles of a frame together, round the eye.
    void Gather(std::span<const PlacedEffect> effects, const View& view);
    /// What was gathered.
    const Mesh& Gathered() const { return batch; }
    /// Draws what was gathered, and returns how many triangles that took.
    int Draw(const View& view);

private:
    void Add(const EmitterSettings& emitter, const Particle& particle, const Mat4& pose, const View& view);

    Program program{"shapes"};
    Mesh batch;
    GpuMesh uploaded;
};

} // namespace ribbon::render
