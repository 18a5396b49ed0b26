/*
 * Runs an effect's emitters on a private clock and keeps only the births, one queue for each
 * emitter. LateUpdate passes the frame time to Advance, which adds births through Emit, moves the
 * clock on, drops the births that are over and, when nothing is left to come or to see, calls
 * `stopped`. VisitParticles turns the births into particles when asked and changes nothing.
 * `playing` lets births happen, while `busy` keeps the clock going until the last particle has
 * gone.
 */
#include "engine/particles/ParticleEffect.h"

#include <bit>

#include "engine/data/Resources.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"

namespace ribbon {
namespace {

constexpr float kLastingFade = 0.15f; ///< seconds in which lasting particles come and go
constexpr float kJumpSpeed = 250;     ///< metres a second; a node that moves faster was put somewhere else

} // namespace

ParticleEffect::ParticleEffect(Node& node, std::string_view name)
    : ParticleEffect(node, Content().Load<EffectSettings>("Effects/" + std::string(name))) {}

ParticleEffect::ParticleEffect(Node& node, const EffectSettings& settings)
    : Component(node), settings(settings), births(settings.emitters.size()) {}

// An effect that does not loop starts afresh even while playing: particles in the air live on, but
// lasting ones are cleared, or the new burst would double them.
void ParticleEffect::Play() {
    if (playing && settings.loops) return;
    playing = busy = true;
    startTime = now;
    // Without this, the way the node went since the last play would count as its speed in the
    // first frame.
    lastPosition.reset();
    for (size_t i = 0; i < births.size(); ++i) {
        if (settings.emitters[i].lasting) births[i].clear();
    }
    // Twins, such as a car's two exhausts, are told apart by their places.
    const float place = glm::dot(GetNode().Position(), Vec3(1, 3, 7));
    random = Random(random.Next() ^ std::bit_cast<uint32_t>(place));
}

void ParticleEffect::Stop() {
    // Only the first of several calls sets the time, so a second one does not begin the fade of
    // lasting particles again.
    if (std::exchange(playing, false)) stopTime = now;
}

void ParticleEffect::Clear() {
    for (auto& born : births) born.clear();
}

void ParticleEffect::Restart() {
    Stop();
    Clear();
    Play();
}

bool ParticleEffect::HasParticles() const {
    return std::ranges::any_of(births, [](const auto& born) { return !born.empty(); });
}

void ParticleEffect::OnEnable() {
    if (playsOnEnable) Play();
}

// This ends the effect without calling `stopped`, and with `busy` off the clock stands still until
// the next Play.
void ParticleEffect::OnDisable() {
    playing = busy = false;
    Clear();
}

void ParticleEffect::LateUpdate() {
    if (busy) Advance(Clock().Delta());
}

void ParticleEffect::Advance(float seconds) {
    if (!busy || seconds <= 0) return;
    // Emit takes `now` as the start of the frame, so it has to run before the clock moves on.
    if (playing) Emit(seconds);
    now += seconds;

    for (size_t i = 0; i < births.size(); ++i) {
        const EmitterSettings& emitter = settings.emitters[i];
        // Births are dropped from the front by the longest life an emitter allows. One that drew a
        // shorter life stays queued a little longer, and VisitParticles passes over it.
        if (!emitter.lasting) {
            while (!births[i].empty() && now - births[i].front().time >= emitter.life.y) births[i].pop_front();
        } else if (!playing && now - stopTime >= kLastingFade) {
            births[i].clear();
        }
    }
    if (IsEmitting() || HasParticles()) return;
    playing = busy = false;
    // This comes last, with the flags already down, because a listener may play the effect again
    // or destroy its node, as the one in PlayEffect does.
    stopped();
}

// The end counts as still emitting. When a frame ends exactly at the delay, the burst is only born
// in the next one, and the effect must not finish before it.
bool ParticleEffect::IsEmitting() const {
    return playing && (settings.loops || std::ranges::any_of(settings.emitters, [&](const EmitterSettings& emitter) {
                           return now - startTime <= emitter.delay + (emitter.rate > 0 ? settings.duration : 0);
                       }));
}

void ParticleEffect::Emit(float seconds) {
    ParticleBirth birth{.pose = glm::mat4x3(1), .velocity = Vec3(0)};
    const auto leftBehind = [](const EmitterSettings& emitter) { return emitter.space == ParticleSpace::World; };
    if (std::ranges::any_of(settings.emitters, leftBehind)) {
        birth.pose = GetNode().DrawMatrix(Clock().StepFraction());
        const Vec3 moved = birth.pose[3] - lastPosition.value_or(birth.pose[3]);
        // At 60 frames a second the limit is about 4.2 metres a frame. Beyond it the velocity
        // stays zero, so no trail is drawn across the gap.
        if (glm::length(moved) < kJumpSpeed * seconds) birth.velocity = moved / seconds;
        lastPosition = birth.pose[3];
    }

    const Vec3 position = birth.pose[3];
    for (size_t i = 0; i < births.size(); ++i) {
        const EmitterSettings& emitter = settings.emitters[i];
        // The span of this frame, in seconds since the emitter's start.
        const double from = now - startTime - emitter.delay;
        const double to = from + seconds;
        // Each is born at its own moment within the frame, so that a fast node leaves an even trail.
        const auto add = [&](double moment) {
            birth.time = startTime + emitter.delay + moment;
            birth.seed = random.Next();
            // Puts the birth back to where the node was at that moment: at 20 metres a second,
            // 0.01 seconds before the frame's end is 0.2 metres behind.
            birth.pose[3] = position - birth.velocity * static_cast<float>(to - moment);
            births[i].push_back(birth);
        };
        // Just one frame has the emitter's start in its span, with the start included and the end
        // left out, so the burst comes once.
        if (from <= 0 && to > 0) {
            for (int n = 0; n < emitter.burst; ++n) add(0);
        }
        if (emitter.rate <= 0) continue;
        const double end = settings.loops ? to : std::min<double>(to, settings.duration);
        // Births fall on whole multiples of 1 / rate, whatever the frame rate. With a rate of 10,
        // a frame from 0.25 to 0.5 makes numbers 3 and 4, at 0.3 and 0.4 seconds, and leaves
        // number 5 to the next frame.
        for (double n = std::ceil(std::max(from, 0.0) * emitter.rate); n < end * emitter.rate; ++n) add(n / emitter.rate);
    }
}

void ParticleEffect::VisitParticles(const Mat4& pose, const Visitor& visit) const {
    for (size_t i = 0; i < births.size(); ++i) {
        const EmitterSettings& emitter = settings.emitters[i];
        for (ParticleBirth birth : births[i]) {
            // The birth is a copy, so the pose can be replaced for this visit alone. Only
            // particles in the World space use the pose and velocity they were born with.
            if (emitter.space == ParticleSpace::Node) birth.pose = pose;
            if (emitter.space == ParticleSpace::Camera) birth.pose = glm::mat4x3(1);
            if (emitter.space != ParticleSpace::World) birth.velocity = Vec3(0);
            const auto age = static_cast<float>(now - birth.time);
            std::optional<Particle> particle = Particle::At(emitter, birth, age);
            if (!particle) continue;

            Vec4 color = particle->color.Rgba() * tint.Rgba();
            if (emitter.lasting) {
                const float sinceStop = playing ? 0 : static_cast<float>(now - stopTime);
                // The lesser of the time since birth and the time left to fade sets the strength:
                // an age of 0.05 gives a third, and so does 0.1 seconds after the stop.
                color.a *= Clamp01(std::min(age, kLastingFade - sinceStop) / kLastingFade);
            }
            particle->color = {color.r, color.g, color.b, color.a};
            visit(emitter, *particle);
        }
    }
}

ParticleEffect& AddEffect(Node& parent, std::string_view name, Vec3 localPosition, Quat localRotation) {
    return parent.AddChild(std::string(name), localPosition, localRotation).Add<ParticleEffect>(name);
}

ParticleEffect& PlayEffect(std::string_view name, Node& parent, Vec3 worldPosition) {
    ParticleEffect& effect = AddEffect(parent, name);
    Node& node = effect.GetNode();
    node.SetPosition(worldPosition);
    // The listener is in place before Play, and the node it destroys holds the effect, so the
    // returned reference is good only until the effect ends.
    effect.stopped.Connect(node, [&node] { node.Destroy(); });
    effect.Play();
    return effect;
}

} // namespace ribbon
