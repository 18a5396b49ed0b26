/*
 * Works out where a particle is and how it looks at a given age, straight from its birth, with no
 * state carried from frame to frame. The birth's seed restarts the same run of random draws on
 * each call, so the particle keeps its life, direction and speed while only the age moves on. The
 * order of the draws is therefore part of the look: adding or moving one changes those after it.
 */
#include "engine/particles/Particle.h"

#include "engine/math/Random.h"

namespace ribbon {
namespace {

// Three colours at progress 0.75 give place 1.5, halfway from the second to the third. A single
// colour gives place 0, and the min keeps the second index inside the list.
Color ColorAt(const std::vector<Color>& colors, float progress) {
    const float place = progress * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], glm::fract(place));
}

} // namespace

std::optional<Particle> Particle::At(const EmitterSettings& emitter, const ParticleBirth& birth, float age) {
    const glm::mat4x3& pose = birth.pose;
    Random random(birth.seed);
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const auto scatter = [&] { return Vec3{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})}; };

    const float life = draw(emitter.life);
    // A lasting particle runs through its curves again instead: with a life of 2 and an age of 3,
    // progress is 0.5.
    if (age >= life && !emitter.lasting) return std::nullopt;
    const float progress = glm::fract(age / life);

    // Drawn by the cosine, the directions are spread evenly over the sphere.
    const Vec3 ahead = Normalized(emitter.direction, kForward);
    // Crossed with an axis almost parallel to it, `ahead` would give a vector too short to
    // normalize, so a steep direction is crossed with x instead of y.
    const Vec3 side = glm::normalize(glm::cross(ahead, std::abs(ahead.y) < 0.9f ? kUp : kRight));
    const float turn = draw({0, 2 * kPi});
    const Vec3 outward = side * std::cos(turn) + glm::cross(ahead, side) * std::sin(turn);
    const float along = draw(glm::cos(glm::radians(emitter.spread)));
    const glm::mat3 axes(pose);
    // The two parts make a unit vector: 0.6 along leaves 0.8 outward. The max guards the root
    // against rounding below zero.
    const Vec3 thrown = axes * (ahead * along + outward * std::sqrt(std::max(0.f, 1 - along * along)));
    const Vec3 inBox = scatter() * emitter.box;
    const Vec3 start = pose * Vec4(emitter.offset + inBox + outward * draw(emitter.radius), 1);

    // The closed form of motion under gravity and a drag in proportion to speed.
    const float scale = glm::length(axes[0]);
    const float kept = std::exp(-emitter.drag * age);
    // Without drag the general form would divide by zero, so its limits stand in: the age itself,
    // and half its square for the drop.
    const float glide = emitter.drag > 0 ? (1 - kept) / emitter.drag : age;
    const float drop = emitter.drag > 0 ? (age - glide) / emitter.drag : age * age / 2;
    const Vec3 pull = -kUp * (emitter.gravity * scale);
    const Vec3 initial = thrown * draw(emitter.speed);

    Particle particle{};
    particle.position = start + initial * glide + pull * drop + birth.velocity * (emitter.inherit * age);
    particle.velocity = initial * kept + pull * glide;
    particle.launch = Normalized(thrown, kUp);
    particle.axis = Normalized(scatter(), kUp);
    if (emitter.sway > 0) particle.position += glm::sin(particle.axis * 9.f + Vec3(2.3f, 1.3f, 1.9f) * age) * emitter.sway;
    if (emitter.lands) particle.position.y = std::max(particle.position.y, pose[3].y);

    particle.angle = emitter.spin > 0 ? draw({0, 360}) : 0;
    // The sign of the axis picks the way round, and the draw the pace: a spin of 100 turns at 40
    // to 100 degrees a second.
    particle.angle += std::copysign(emitter.spin, particle.axis.x) * draw({0.4f, 1}) * age;
    particle.size = draw(emitter.size) * emitter.growth.Evaluate(progress) * scale;
    particle.color = emitter.assorted ? random.Pick(emitter.colors) : ColorAt(emitter.colors, progress);
    particle.color.a *= emitter.opacity.Evaluate(progress);
    return particle;
}

} // namespace ribbon
