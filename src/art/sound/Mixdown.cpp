#include "art/sound/Mixdown.h"

namespace ribbon::art {
namespace {

/// The gains of the left and right channels, which keep the power of a sound as it moves and are 1 in the middle.
std::pair<float, float> PanGains(float pan) {
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1) * kPi / 4;
    return {std::sqrt(2.f) * std::cos(angle), std::sqrt(2.f) * std::sin(angle)};
}

} // namespace

void Mixdown::Mix(const Mixdown& source, int64_t at, float gain, float pan, bool wrap) {
    const auto [left, right] = PanGains(pan);
    const int64_t frames = Frames();
    // In runs that need no wrapping, each with the one loop that its channels call for.
    for (int64_t from = std::max<int64_t>(0, -at); from < source.Frames() && frames > 0;) {
        int64_t to = at + from;
        if (to >= frames && !wrap) break;
        to %= frames;
        const int64_t count = std::min(source.Frames() - from, frames - to);
        const float* __restrict in = source.Frame(from); // never the same buffer, which lets the loops run wide
        float* __restrict out = Frame(to);
        if (channels == 1 && source.channels == 1) {
            for (int64_t i = 0; i < count; ++i) out[i] += gain * in[i];
        } else if (channels == 1) {
            for (int64_t i = 0; i < count; ++i) out[i] += gain / 2 * (in[2 * i] + in[2 * i + 1]);
        } else if (source.channels == 1) {
            for (int64_t i = 0; i < count; ++i) {
                out[2 * i] += gain * left * in[i];
                out[2 * i + 1] += gain * right * in[i];
            }
        } else {
            for (int64_t i = 0; i < 2 * count; i += 2) {
                out[i] += gain * left * in[i];
                out[i + 1] += gain * right * in[i + 1];
            }
        }
        from += count;
    }
}

void Mixdown::FoldLoop(int64_t length) {
    const int64_t blend = std::min({int64_t(kLoopBlend * kSampleRate), Frames() - length, length});
    for (int64_t i = 0; i < blend; ++i) {
        // Raised cosine: what both parts share keeps its level, and the start's own transients stay hidden.
        const float in = 0.5f - 0.5f * std::cos(kPi * float(i) / float(blend));
        for (int c = 0; c < channels; ++c) Frame(i)[c] = Frame(i)[c] * in + Frame(length + i)[c] * (1 - in);
    }
    Resize(length);
}

void Mixdown::AddEcho(const EchoSettings& settings, bool loop) {
    // A loop's start hears its end: the echo first listens to as much of the end as it remembers.
    const int64_t heard = loop ? std::min(Frames(), int64_t(settings.Tail() * kSampleRate)) : 0;
    std::vector<float> end(samples.end() - heard * channels, samples.end());
    Echo left(settings), right(settings);
    if (channels == 2) {
        Echo::RunPair(left, right, end.data(), heard);
        Echo::RunPair(left, right, samples.data(), Frames());
    } else {
        left.Run(end.data(), heard, 1);
        left.Run(samples.data(), Frames(), 1);
    }
}

void Mixdown::FadeEnds(float inSeconds, float outSeconds) {
    const int64_t frames = Frames();
    const int64_t in = std::min(frames, int64_t(inSeconds * kSampleRate));
    const int64_t out = std::min(frames, int64_t(outSeconds * kSampleRate));
    for (int64_t i = 0; i < in; ++i) {
        for (int c = 0; c < channels; ++c) Frame(i)[c] *= float(i) / float(in);
    }
    for (int64_t i = 0; i < out; ++i) {
        for (int c = 0; c < channels; ++c) Frame(frames - 1 - i)[c] *= float(i) / float(out);
    }
}

AudioClip Mixdown::ToClip(std::string name, const Finish& finish) const {
    AudioClip clip{.name = std::move(name), .channels = channels};
    clip.samples.resize(samples.size());
    const int64_t frames = Frames();
    const int64_t in = int64_t(finish.fadeIn * kSampleRate), out = int64_t(finish.fadeOut * kSampleRate);
    // The offset of each channel is its mean, which for a loop is exactly what it keeps round after round.
    double sums[2] = {};
    for (int64_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) sums[c] += Frame(i)[c];
    }
    const float offsets[2] = {float(sums[0] / double(std::max<int64_t>(frames, 1))),
                              float(sums[1] / double(std::max<int64_t>(frames, 1)))};
    const float softness = finish.drive > 0 ? 1 / finish.drive : 0;
    const auto convert = [&](int64_t from, int64_t to, auto gainAt) {
        for (int64_t i = from; i < to; ++i) {
            const float gain = gainAt(i);
            for (int c = 0; c < channels; ++c) {
                float sample = (Frame(i)[c] - offsets[c]) * gain;
                if (finish.drive > 0) sample = Saturate(sample * finish.drive) * softness;
                const float scaled = std::clamp(sample, -1.f, 1.f) * 32767;
                clip.samples[size_t(i * channels + c)] = int16_t(scaled + std::copysign(0.5f, scaled));
            }
        }
    };
    // The fades apart, so that the long middle is one plain loop.
    const int64_t middle = std::min(in, frames), last = std::max(middle, frames - out);
    convert(0, middle, [&](int64_t i) { return finish.gain * float(i) / float(in); });
    convert(middle, last, [&](int64_t) { return finish.gain; });
    convert(last, frames, [&](int64_t i) { return finish.gain * float(frames - 1 - i) / float(out); });
    return clip;
}

} // namespace ribbon::art
