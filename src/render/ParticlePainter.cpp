/*
 * Turns the particles of all effects into one batch of triangles and draws it in a single call.
 * Gather empties the batch and has Add place, fade, orient and shade a copy of the shape for each
 * particle that shows; Draw uploads the result. Positions are relative to the eye, so Draw must
 * follow a Gather with the same view. Draw leaves depth writing and culling off and blending on.
 */
#include "render/ParticlePainter.h"

#include <GLES3/gl3.h>

#include "engine/particles/ParticleEffect.h"
#include "render/ParticleShapes.h"

namespace ribbon::render {
namespace {

// This rests on the order of the enumeration: Chunk and whatever is declared after it are solid.
bool IsSolid(ParticleShape shape) {
    return shape >= ParticleShape::Chunk;
}

/// Weather repeats through all of space; this is the copy of a particle that lies in the box before the eye.
Vec3 WrapBeforeEye(Vec3 fromEye, Vec3 box, const View& view) {
    // The box is centred half its size ahead of the eye. Along one axis, with a middle of 5 and a
    // box of 10, a particle at 23 comes out at 3, which is two boxes back.
    const Vec3 middle = view.axes[2] * box * 0.5f;
    return middle + (glm::fract((fromEye - middle) / box + 0.5f) - 0.5f) * box;
}

/// How much of a particle shows. One that brushes the lens would blind the player and fill the frame with overdraw.
float Visibility(const Particle& particle, bool solid, float depth, const Environment& air) {
    // A flat particle of size 1 fades in between depths of 1.4 and 3.1, while a solid one is not
    // faded by nearness.
    const float near = solid ? 1 : InverseLerp(particle.size * 0.9f + 0.5f, particle.size * 1.6f + 1.5f, depth);
    // The ends are given in reverse, so that the factor falls from 1 at fogStart to 0 at fogEnd.
    return air.fog ? near * InverseLerp(air.fogEnd, air.fogStart, depth) : near;
}

glm::mat3 Orientation(const EmitterSettings& emitter, const Particle& particle, const Mat4& pose, Vec3 toward,
                      const View& view) {
    const auto turned = [&](Vec3 axis) { return glm::mat3_cast(AngleAxis(particle.angle, axis)); };
    const auto standing = [](Vec3 up, Vec3 back) {
        const Vec3 right = Normalized(glm::cross(up, back), kRight);
        // The third axis is computed anew because back need not be at right angles to up.
        return glm::mat3(right, up, glm::cross(right, up));
    };
    switch (emitter.facing) {
        case ParticleFacing::Camera: return view.axes * turned(kForward);
        case ParticleFacing::Motion: return standing(Normalized(particle.velocity, particle.launch), toward);
        case ParticleFacing::Ground:
            return standing(glm::normalize(Vec3(pose[2])), -Vec3(pose[1])) * turned(kForward);
        case ParticleFacing::Tumbling: return turned(particle.axis);
        // The small share of pose[2] keeps the cross product from vanishing when the launch runs
        // along pose[0].
        case ParticleFacing::Launch: return standing(particle.launch, Vec3(pose[0] + pose[2] * 0.01f)) * turned(kUp);
    }
    return view.axes;
}

/// Gives a corner the light and the soft edge of its shape. `toward` runs from the eye to the corner.
Vec4 Shade(ParticleShape shape, Vec4 color, Vec3 normal, Vec3 toward, float height) {
    const float rim = 1 - std::abs(glm::dot(normal, toward));
    switch (shape) {
        case ParticleShape::Puff: return {Vec3(color) * (0.94f + 0.36f * height), color.a};
        case ParticleShape::Chunk:
        case ParticleShape::Crystal: return {Vec3(color) * (0.85f + 0.3f * normal.y + 0.2f * normal.x), color.a};
        // Seen face on, rim is 0 and a tenth of the opacity remains; at the silhouette rim is 1,
        // which gives 1.2 times the opacity and adds 0.6 to the colour.
        case ParticleShape::Bubble: return {Vec3(color) + rim * rim * rim * 0.6f, color.a * (0.1f + rim * rim * 1.1f)};
        default: return color;
    }
}

} // namespace

void ParticlePainter::Gather(std::span<const PlacedEffect> effects, const View& view) {
    batch.vertices.clear();
    batch.indices.clear();
    for (const PlacedEffect& placed : effects) {
        placed.effect->VisitParticles(placed.pose, [&](const EmitterSettings& emitter, const Particle& particle) {
            Add(emitter, particle, placed.pose, view);
        });
    }
}

int ParticlePainter::Draw(const View& view) {
    if (batch.indices.empty()) return 0;

    uploaded.Replace(batch);
    program.Use();
    program.Set("eyeToClip", view.eyeToClip);
    // Depth is not written, so a see-through particle cannot cut out another that is drawn later
    // behind it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    uploaded.Draw();
    return uploaded.TriangleCount();
}

void ParticlePainter::Add(const EmitterSettings& emitter, const Particle& particle, const Mat4& pose, const View& view) {
    Vec3 centre = particle.position - view.eye;
    if (emitter.space == ParticleSpace::Camera) centre = WrapBeforeEye(centre, emitter.box, view);
    Vec3 size = emitter.proportions * particle.size;
    // Fast particles become streaks: a speed of 20 with a stretch of 0.02 adds 0.4 to the height.
    size.y += glm::length(particle.velocity) * emitter.stretch;

    const bool solid = IsSolid(emitter.shape);
    const float depth = glm::dot(centre, view.axes[2]);
    const bool lying = emitter.facing == ParticleFacing::Ground;
    // Shapes lying on the ground are spared the fading near the eye, as solid ones are.
    const float alpha = particle.color.a * Visibility(particle, solid || lying, depth, view.environment);
    if (alpha < 0.02f || !view.Sees(centre, std::max({size.x, size.y, size.z}))) return;

    const Vec3 toward = Normalized(centre, view.axes[2]);
    const glm::mat3 axes = Orientation(emitter, particle, pose, toward, view);
    // Slid along the line of sight, a flat shape looks the same but is less often cut by the road.
    const float nearer = emitter.facing == ParticleFacing::Camera && !solid ? 1 - 0.35f * particle.size / depth : 1;

    const Mesh& shape = MeshOf(emitter.shape);
    // The shape's indices count from 0, so they are shifted by the number of corners already in
    // the batch.
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    for (const Vertex& corner : shape.vertices) {
        const Vec3 arm = axes * (corner.position * size);
        // The factor scales the arm along with the centre, so the shape shrinks as it comes nearer
        // and its picture stays the same. A flat one of size 1 at depth 7 goes to 0.95 of its
        // distance.
        const Vec3 position = (centre + arm) * nearer;
        // A corner's glow whitens the particle's colour: 0 leaves it as it is and 1 makes it
        // white.
        const Vec4 own(glm::mix(particle.color.Rgb(), Vec3(1), corner.glow), alpha * corner.color.a);
        const Vec4 color = Shade(emitter.shape, own, solid ? axes * corner.normal : kUp,
                                 solid ? glm::normalize(position) : toward, glm::dot(arm, view.axes[1]) / size.y);
        batch.vertices.push_back({.position = position, .color = {color.r, color.g, color.b, color.a}, .glow = emitter.glow});
    }
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return batch.vertices[first + shape.indices[i + n]].position; };
        // Culling is off in Draw, so the far sides of solids are left out here, or they would show
        // through the blended near ones. The eye is the origin, so a normal that points along
        // corner(0) faces away.
        if (solid && glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)) > 0) continue;
        for (size_t n = 0; n < 3; ++n) batch.indices.push_back(first + shape.indices[i + n]);
    }
}

} // namespace ribbon::render
