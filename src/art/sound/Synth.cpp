#include "art/sound/Synth.h"

namespace ribbon::art {

float Ramp::At(float seconds, float length) const {
    if (points.empty()) return 0;
    if (points.size() == 1) return points[0].y;
    const float x = overLength ? seconds / std::max(length, 1e-6f) : seconds;
    const auto after = std::ranges::upper_bound(points, x, {}, [](Vec2 point) { return point.x; });
    if (after == points.begin()) return points.front().y;
    if (after == points.end()) return points.back().y;
    const Vec2 before = *(after - 1);
    const float t = InverseLerp(before.x, after->x, x);
    return exponential ? before.y * std::pow(after->y / before.y, t) : Lerp(before.y, after->y, t);
}

float Noise::Pink() {
    // A sum of one-pole filters of white noise, whose slopes together fall 3 dB an octave.
    const float white = White();
    b[0] = 0.99886f * b[0] + white * 0.0555179f;
    b[1] = 0.99332f * b[1] + white * 0.0750759f;
    b[2] = 0.96900f * b[2] + white * 0.1538520f;
    b[3] = 0.86650f * b[3] + white * 0.3104856f;
    b[4] = 0.55000f * b[4] + white * 0.5329522f;
    b[5] = -0.7616f * b[5] - white * 0.0168980f;
    const float pink = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362f;
    b[6] = white * 0.115926f;
    return pink * 0.2f;
}

FiringPulses::FiringPulses(int cylinders, float decay, float uneven, float jitter, uint64_t seed)
    : jitter(jitter), hold(std::exp(-1 / (decay * kSampleRate))), random(seed) {
    scale = hold * std::exp(1.f) / (decay * kSampleRate);
    for (int i = 0; i < cylinders; ++i) cylinderLevels.push_back(1 - uneven * float(random.Unit()));
}

float FiringPulses::Next(double step) {
    float impulse = 0;
    phase += step;
    if (phase >= 1) {
        phase -= 1;
        impulse = cylinderLevels[cylinder] * (1 + jitter * (float(random.Unit()) * 2 - 1));
        cylinder = (cylinder + 1) % int(cylinderLevels.size());
    }
    // Two smoothing stages turn each impulse into a bump that rises and dies away.
    stage1 = hold * stage1 + impulse;
    stage2 = hold * stage2 + stage1;
    return centre.Process(stage2 * scale);
}

void Filter::Tune(float cutoff, float q) {
    g = std::tan(kPi * std::clamp(cutoff, 10.f, 0.45f * kSampleRate) / kSampleRate);
    k = 1 / q;
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

float EchoSettings::Tail() const {
    if (feedback <= 0) return delay;
    return delay * (1 + std::log(0.001f) / std::log(std::min(feedback, 0.95f)));
}

Echo::Echo(const EchoSettings& settings)
    : settings(settings),
      line(std::max<size_t>(1, size_t(std::lround(settings.delay * kSampleRate)))),
      damping(std::exp(-2 * kPi * settings.damp / kSampleRate)) {}

} // namespace ribbon::art
