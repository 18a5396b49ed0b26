#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

// The parts that every synthesised sound is made of: a value that moves through time, oscillators, noise, a filter,
// saturation and an echo. Each is a small object with its own state, stepped one sample at a time, so that a voice can
// chain them without buffers in between. None of them holds anything global: the same settings and seed give the same
// samples.
namespace ribbon::art {

inline constexpr float kSampleRate = 44100; ///< samples a second, of every clip

/// A value through time, drawn through breakpoints (seconds, value): straight between them, or at a steady ratio for
/// pitches and cutoffs, and level beyond the ends. The times of a sweep are shares of the sound's length instead.
class Ramp {
public:
    Ramp() = default;
    explicit Ramp(float value) : points{{0, value}} {}
    Ramp(std::vector<Vec2> points, bool exponential, bool overLength = false)
        : points(std::move(points)), exponential(exponential), overLength(overLength) {}

    /// At a time in seconds, in a sound of `length` seconds.
    float At(float seconds, float length) const;
    bool IsConstant() const { return points.size() < 2; }
    /// Seconds of the last breakpoint; 0 for a constant or a sweep, which take the length they are given.
    float End() const { return overLength || points.empty() ? 0 : points.back().x; }
    float First() const { return points.empty() ? 0 : points.front().y; }

private:
    std::vector<Vec2> points;
    bool exponential = false;
    bool overLength = false;
};

RIBBON_ENUM(Wave, sine, triangle, saw, square, noise, pink, firing);

/// What lies past the whole number, 0 to 1, even below 0: cheaper than std::floor on every processor.
inline float Fraction(float turns) {
    const float fraction = turns - float(int32_t(turns));
    return fraction < 0 ? fraction + 1 : fraction;
}

/// A sine of a phase from 0 to 1 turn, good to two parts in ten thousand (harmonics 75 dB down) and much cheaper
/// than std::sin.
inline float SineOfPhase(float phase) {
    float a = (phase < 0.5f ? phase : phase - 1) * 2 * kPi; // -pi to pi
    a = a > kPi / 2 ? kPi - a : a < -kPi / 2 ? -kPi - a : a;
    const float a2 = a * a;
    return a * (1 + a2 * (-1.f / 6 + a2 * (1.f / 120 + a2 * (-1.f / 5040))));
}

/// A sine of any number of turns.
inline float SineOfTurns(float turns) {
    return SineOfPhase(Fraction(turns));
}

/// One waveform at a changing frequency. Saw and square are smoothed at their steps so that high notes and sweeps do
/// not fold back into the audible band as hash.
class Oscillator {
public:
    Oscillator(Wave wave, float width, float phase) : wave(wave), width(width), phase(phase) {}

    /// The next sample at `step` turns a sample (frequency / sample rate), with `offset` turns of phase modulation.
    float Next(float step, float offset = 0);
    /// Fills `count` samples while the step moves from `from` by `change` a sample, each with its phase modulation
    /// from `offsets` unless that is null.
    /// Every phase is worked out from the block's start, so that no sample waits on the one before.
    void Run(float from, float change, const float* offsets, int count, float* samples);

private:
    float Shape(float p, float step) const;

    Wave wave;
    float width; ///< share of a turn that a square is high
    float phase; ///< in turns, 0 to 1
};

/// White noise and pink noise (3 dB an octave softer), each from a seeded source of its own.
class Noise {
public:
    explicit Noise(uint64_t seed) : random(seed) {}

    float White() { return float(random.Unit()) * 2 - 1; }
    float Pink();

private:
    Random random;
    float b[7] = {};
};

/// A one-pole high pass that keeps a signal centred on zero: its corner lies below what can be heard.
class DcBlocker {
public:
    float Process(float x) {
        const float y = x - previousIn + 0.9986f * previousOut; // about 10 Hz
        previousIn = x;
        previousOut = y;
        return y;
    }

private:
    float previousIn = 0, previousOut = 0;
};

/// A train of firing pulses: a soft bump for each firing, its cylinders a little uneven and each pulse a little
/// different, as an engine sounds. The rate is the firings a second. Some of each bump may be noise, which then
/// comes and goes with the firings as the roar of combustion does.
class FiringPulses {
public:
    FiringPulses(int cylinders, float decay, float uneven, float jitter, float noise, uint64_t seed);

    float Next(double step);

private:
    std::vector<float> cylinderLevels;
    float jitter;
    float noise; ///< share of each bump that is noise, 0 to 1
    float hold;  ///< of the two smoothing stages, a sample
    float scale; ///< so that a lone pulse peaks at 1
    Random random;
    Noise grain; ///< apart from `random`, so that the pulses keep their levels however noisy they are
    double phase = 0;
    int cylinder = 0;
    float stage1 = 0, stage2 = 0;
    DcBlocker centre; ///< the pulses all push one way
};

RIBBON_ENUM(FilterType, low, high, band);

/// A resonant two-pole filter that stays stable while its cutoff moves. The band pass peaks at 1, whatever its q.
class Filter {
public:
    explicit Filter(FilterType type) : type(type) {}

    /// Hz; `q` 0.5 is soft, 0.707 flat, higher rings.
    void Tune(float cutoff, float q);
    float Process(float x);
    /// Filters samples in place.
    void Run(float* samples, int count) {
        Filter copy = *this; // in registers, which the samples cannot alias
        for (int i = 0; i < count; ++i) samples[i] = copy.Process(samples[i]);
        *this = copy;
    }
    /// Two filters over two channels at once: each sample waits on the one before, so two chains keep the processor
    /// twice as busy.
    static void RunPair(Filter& left, Filter& right, float* leftSamples, float* rightSamples, int count) {
        Filter a = left, b = right;
        for (int i = 0; i < count; ++i) {
            leftSamples[i] = a.Process(leftSamples[i]);
            rightSamples[i] = b.Process(rightSamples[i]);
        }
        left = a;
        right = b;
    }

private:
    FilterType type;
    float g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0;
    float s1 = 0, s2 = 0;
};

/// Soft saturation: straight for small signals, bending smoothly to ±1, which it reaches at ±1.5.
inline float Saturate(float x) {
    x = std::clamp(x, -1.5f, 1.5f);
    return x - (4.f / 27) * x * x * x;
}

/// Repeats that fade and darken, added to the dry sound.
struct EchoSettings {
    float delay = 0.2f;    ///< seconds between repeats
    float feedback = 0.3f; ///< of each repeat in the next
    float mix = 0.3f;      ///< of the first repeat against the dry sound
    float damp = 5000;     ///< Hz: above this each repeat loses treble

    /// Seconds until the repeats have faded by 60 dB.
    float Tail() const;
    bool operator==(const EchoSettings&) const = default;
};

class Echo {
public:
    explicit Echo(const EchoSettings& settings);

    float Process(float x);
    /// Passes `count` samples, `stride` apart, keeping its state in registers as it goes.
    void Run(float* samples, int64_t count, int stride);
    /// Two echoes at once over the channels of interleaved stereo, which keeps the processor twice as busy.
    static void RunPair(Echo& left, Echo& right, float* samples, int64_t frames);

private:
    EchoSettings settings;
    std::vector<float> line;
    size_t at = 0;
    float damping; ///< of the one-pole low pass in the loop
    float lowPassed = 0;
};

/// The frequency of a note, A4 (69) being 440 Hz. Hz.
inline float NoteFrequency(float note) {
    return 440 * std::exp2((note - 69) / 12);
}

inline float DecibelsToGain(float decibels) {
    return std::pow(10.f, decibels / 20);
}

// What runs for every sample is here, where the voices that call it can have it inlined.

/// The correction that takes the corner off a step in a waveform, at `t` turns past it and `dt` turns a sample.
inline float SmoothStep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

/// One sample of a waveform at `p` turns into its cycle, `step` turns a sample.
template <Wave kWave>
float ShapeOf(float p, float step, float width) {
    if constexpr (kWave == Wave::sine) return SineOfPhase(p);
    if constexpr (kWave == Wave::triangle) return 1 - 4 * std::abs((p < 0.75f ? p + 0.25f : p - 0.75f) - 0.5f);
    if constexpr (kWave == Wave::saw) return 2 * p - 1 - SmoothStep(p, step);
    if constexpr (kWave == Wave::square) {
        const float fall = p < width ? p + 1 - width : p - width; // turns since it fell
        // A narrow pulse is otherwise off centre.
        return (p < width ? 1 : -1) + SmoothStep(p, step) - SmoothStep(fall, step) - (2 * width - 1);
    }
    return 0;
}

inline float Oscillator::Shape(float p, float step) const {
    switch (wave) {
        case Wave::sine: return ShapeOf<Wave::sine>(p, step, width);
        case Wave::triangle: return ShapeOf<Wave::triangle>(p, step, width);
        case Wave::saw: return ShapeOf<Wave::saw>(p, step, width);
        case Wave::square: return ShapeOf<Wave::square>(p, step, width);
        default: return 0;
    }
}

inline float Oscillator::Next(float step, float offset) {
    const float value = Shape(offset == 0 ? phase : Fraction(phase + offset), step);
    phase += step;
    if (phase >= 1) phase -= 1;
    return value;
}

template <Wave kWave, bool kModulated>
void RunShape(float phase, float width, float from, float change, const float* offsets, int count, float* samples) {
    for (int j = 0; j < count; ++j) {
        const auto n = float(j);
        const float turns = phase + n * from + change * (n * (n - 1) / 2);
        // Unmodulated, the phase only grows, and needs no care below zero.
        const float p = kModulated ? Fraction(turns + offsets[j]) : turns - float(int32_t(turns));
        samples[j] = ShapeOf<kWave>(p, from + change * n, width);
    }
}

template <Wave kWave>
void RunShape(float phase, float width, float from, float change, const float* offsets, int count, float* samples) {
    if (offsets) {
        RunShape<kWave, true>(phase, width, from, change, offsets, count, samples);
    } else {
        RunShape<kWave, false>(phase, width, from, change, offsets, count, samples);
    }
}

inline void Oscillator::Run(float from, float change, const float* offsets, int count, float* samples) {
    switch (wave) { // once a block, not once a sample
        case Wave::sine: RunShape<Wave::sine>(phase, width, from, change, offsets, count, samples); break;
        case Wave::triangle: RunShape<Wave::triangle>(phase, width, from, change, offsets, count, samples); break;
        case Wave::saw: RunShape<Wave::saw>(phase, width, from, change, offsets, count, samples); break;
        case Wave::square: RunShape<Wave::square>(phase, width, from, change, offsets, count, samples); break;
        default: break;
    }
    const auto n = float(count);
    phase = Fraction(phase + n * from + change * (n * (n - 1) / 2));
}

inline float Noise::Pink() {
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

inline float FiringPulses::Next(double step) {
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
    const float bump = stage2 * scale;
    if (noise == 0) return centre.Process(bump);
    // White noise from -1 to 1 is sqrt(3) times quieter than its peaks: this keeps the bump's power.
    return centre.Process(bump * (1 - noise + noise * std::sqrt(3.f) * grain.White()));
}

inline float Filter::Process(float x) {
    const float v3 = x - s2;
    const float v1 = a1 * s1 + a2 * v3;
    const float v2 = s2 + a2 * s1 + a3 * v3;
    s1 = 2 * v1 - s1;
    s2 = 2 * v2 - s2;
    switch (type) {
        case FilterType::low: return v2;
        case FilterType::band: return k * v1;
        case FilterType::high: return x - k * v1 - v2;
    }
    return x;
}

inline float Echo::Process(float x) {
    const float repeat = line[at];
    lowPassed = repeat + (lowPassed - repeat) * damping;
    line[at] = x + settings.feedback * lowPassed;
    if (++at == line.size()) at = 0;
    return x + settings.mix * repeat;
}

inline void Echo::Run(float* samples, int64_t count, int stride) {
    float* const begin = line.data();
    float* const end = begin + line.size();
    float* slot = begin + at;
    float low = lowPassed;
    const float feedback = settings.feedback, mix = settings.mix, keep = damping;
    for (int64_t i = 0; i < count; ++i) {
        float& x = samples[i * stride];
        const float repeat = *slot;
        low = repeat + (low - repeat) * keep;
        *slot = x + feedback * low;
        if (++slot == end) slot = begin;
        x += mix * repeat;
    }
    at = size_t(slot - begin);
    lowPassed = low;
}

inline void Echo::RunPair(Echo& left, Echo& right, float* samples, int64_t frames) {
    const size_t length = left.line.size();
    float *l = left.line.data(), *r = right.line.data();
    size_t at = left.at;
    float lowLeft = left.lowPassed, lowRight = right.lowPassed;
    const float feedback = left.settings.feedback, mix = left.settings.mix, keep = left.damping;
    for (int64_t i = 0; i < frames; ++i) {
        float* frame = samples + 2 * i;
        const float repeatLeft = l[at], repeatRight = r[at];
        lowLeft = repeatLeft + (lowLeft - repeatLeft) * keep;
        lowRight = repeatRight + (lowRight - repeatRight) * keep;
        l[at] = frame[0] + feedback * lowLeft;
        r[at] = frame[1] + feedback * lowRight;
        if (++at == length) at = 0;
        frame[0] += mix * repeatLeft;
        frame[1] += mix * repeatRight;
    }
    left.at = right.at = at;
    left.lowPassed = lowLeft;
    right.lowPassed = lowRight;
}

} // namespace ribbon::art
