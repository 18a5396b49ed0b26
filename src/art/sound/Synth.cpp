/*
 * Does the synth's costlier maths ahead of the samples, leaving coefficients that the inline
 * per-sample code only multiplies and adds.
 */
#include "art/sound/Synth.h"

namespace ribbon::art {

float Ramp::At(float seconds, float length) const {
    if (points.empty()) return 0;
    if (points.size() == 1) return points[0].y;
    const float x = overLength ? seconds / std::max(length, 1e-6f) : seconds;
    // Finds the first point strictly later than x, so of two points at one time the later takes
    // over, and the span interpolated below is never zero.
    const auto after = std::ranges::upper_bound(points, x, {}, [](Vec2 point) { return point.x; });
    if (after == points.begin()) return points.front().y;
    if (after == points.end()) return points.back().y;
    const Vec2 before = *(after - 1);
    const float t = InverseLerp(before.x, after->x, x);
    return exponential ? before.y * std::pow(after->y / before.y, t) : Lerp(before.y, after->y, t);
}

FiringPulses::FiringPulses(int cylinders, float decay, float uneven, float jitter, float noise, uint64_t seed)
    : jitter(jitter), noise(noise), hold(std::exp(-1 / (decay * kSampleRate))), random(seed), grain(~seed) {
    // The two smoothing stages peak at decay * kSampleRate / (e * hold) for a unit impulse, and
    // this is the inverse.
    scale = hold * std::exp(1.f) / (decay * kSampleRate);
    for (int i = 0; i < cylinders; ++i) cylinderLevels.push_back(1 - uneven * float(random.Unit()));
}

void Filter::Tune(float cutoff, float q) {
    // The tangent grows without bound towards half the sample rate, hence the upper limit.
    g = std::tan(kPi * std::clamp(cutoff, 10.f, 0.45f * kSampleRate) / kSampleRate);
    k = 1 / q;
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

float EchoSettings::Tail() const {
    if (feedback <= 0) return delay;
    // Feedback of 0.5 takes about 10 further repeats to fall to 0.001. The cap keeps the logarithm
    // away from zero.
    return delay * (1 + std::log(0.001f) / std::log(std::min(feedback, 0.95f)));
}

Echo::Echo(const EchoSettings& settings)
    : settings(settings),
      line(std::max<size_t>(1, size_t(std::lround(settings.delay * kSampleRate)))),
      damping(std::exp(-2 * kPi * settings.damp / kSampleRate)) {}

} // namespace ribbon::art
