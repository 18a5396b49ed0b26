/*
 * Reads voices from JSON and renders them to samples. FromJson checks ranges through Ranged and
 * ReadRamp, and the later steps rely on them, for example where they divide by attack, decay or
 * release. RenderVoice works block by block through source, filters, envelope and saturation, then
 * lays the echo over the finished sound; pitch, level and modulation index are worked out at the
 * block edges and run straight between them. PlayVoices renders each repeat and mixes it in with
 * its gain, start and pan, while VoicesLength works out the same timing without rendering.
 */
#include "art/sound/Voice.h"

#include <fmt/format.h>

namespace ribbon::art {
namespace {

constexpr int kBlock = 64;                 ///< samples between the updates of pitches, levels and cutoffs
constexpr float kShortestAttack = 0.001f;  ///< seconds: a faster start is a click
constexpr float kShortestRelease = 0.002f; ///< seconds

/// A number, a sweep [from, to] over the length of the sound, or breakpoints [[seconds, value], ...].
Ramp ReadRamp(const Json& json, bool exponential, float min, float max) {
    const auto check = [&](const Json& place, float value) {
        // The test is negated so that NaN, which fails both comparisons, is turned away too.
        if (!(value >= min && value <= max)) place.Fail(fmt::format("must be from {} to {}", min, max));
        return value;
    };
    if (json.IsNumber()) return Ramp(check(json, json.As<float>()));
    const std::vector<Json> items = json.Items();
    // Two items make a sweep only when the first is a bare number: [[0, 1], [2, 0]] also has two,
    // but its first is an array, so it is read as breakpoints. The sweep's points lie at 0 and 1,
    // as shares of the sound's length and not seconds, which the last argument tells the Ramp.
    if (items.size() == 2 && items[0].IsNumber()) {
        return Ramp({{0, check(items[0], items[0].As<float>())}, {1, check(items[1], items[1].As<float>())}},
                    exponential, true);
    }
    std::vector<Vec2> points;
    for (const Json& item : items) {
        const auto point = item.As<Vec2>();
        check(item, point.y);
        // Equal times pass; only a step back in time fails.
        if (!points.empty() && point.x < points.back().x) item.Fail("must not come before the breakpoint above it");
        points.push_back(point);
    }
    if (points.empty()) json.Fail("needs a value");
    return Ramp(std::move(points), exponential);
}

// A missing key gives a constant at the fallback, which is not checked against the range. The two
// exponential callers, freq and cutoff, have minimums above zero, since a curve of equal ratios
// cannot start from or arrive at zero.
Ramp ReadRamp(const Json& json, std::string_view key, float fallback, bool exponential, float min, float max) {
    return json.Has(key) ? ReadRamp(json[key], exponential, min, max) : Ramp(fallback);
}

Voice::Envelope ReadEnvelope(const Json& json) {
    Voice::Envelope envelope;
    if (json.IsArray()) {
        envelope.shape = ReadRamp(json, false, 0, 1);
        // The end of the shape becomes the length of the sound outside a loop, so a shape ending
        // at 0 would leave nothing to play.
        if (envelope.shape->End() <= 0) json.Fail("needs breakpoints that take time");
        return envelope;
    }
    json.AllowOnly({"attack", "decay", "sustain", "release"});
    // An attack of 0 is accepted and raised to the floor, because Held divides by it. The release
    // gets a floor for the division in At, and the decay has a minimum of its own.
    envelope.attack = std::max(kShortestAttack, Ranged(json, "attack", envelope.attack, 0, 10));
    envelope.decay = Ranged(json, "decay", envelope.decay, 0.001f, 30);
    envelope.sustain = Ranged(json, "sustain", envelope.sustain, 0, 1);
    envelope.release = std::max(kShortestRelease, Ranged(json, "release", envelope.release, 0, 10));
    return envelope;
}

Voice::FilterStage ReadFilter(const Json& json) {
    json.AllowOnly({"type", "cutoff", "q", "track", "poles"});
    Voice::FilterStage stage;
    stage.type = json.Get("type", stage.type);
    stage.cutoff = ReadRamp(json, "cutoff", 2000, true, 10, 20000);
    stage.q = Ranged(json, "q", stage.q, 0.3f, 40);
    stage.track = Ranged(json, "track", 0, -2, 2);
    stage.poles = json.Get("poles", stage.poles);
    // RenderVoice builds one filter section for every two poles, so an odd number would be rounded
    // up without notice.
    if (stage.poles != 2 && stage.poles != 4) json["poles"].Fail("must be 2 or 4");
    return stage;
}

float Cubed(float x) {
    return x * x * x;
}

} // namespace

float Ranged(const Json& json, std::string_view key, float fallback, float min, float max) {
    const float value = json.Get(key, fallback);
    if (!(value >= min && value <= max)) json[key].Fail(fmt::format("must be from {} to {}", min, max));
    return value;
}

EchoSettings ReadEcho(const Json& json) {
    json.AllowOnly({"delay", "feedback", "mix", "damp"});
    EchoSettings echo;
    echo.delay = Ranged(json, "delay", echo.delay, 0.001f, 2);
    echo.feedback = Ranged(json, "feedback", echo.feedback, 0, 0.9f);
    echo.mix = Ranged(json, "mix", echo.mix, 0, 1);
    echo.damp = Ranged(json, "damp", echo.damp, 100, 20000);
    return echo;
}

// Rises in a straight line, then falls along a cubic curve, fast at first. With attack 0.002,
// decay 0.1 and sustain 0.5, the level at 0.052 seconds is halfway down the decay: 0.5 + 0.5 *
// 0.125 = 0.5625.
float Voice::Envelope::Held(float seconds) const {
    if (seconds < attack) return seconds / attack;
    const float fall = (seconds - attack) / decay;
    return fall < 1 ? sustain + (1 - sustain) * Cubed(1 - fall) : sustain;
}

float Voice::Envelope::Length(float hold) const {
    // A drawn shape sets its own length, whatever the hold.
    if (shape) return shape->End();
    return Held(hold) > 0 ? hold + release : hold; // a struck sound that has died away needs no release
}

float Voice::Envelope::At(float seconds, float hold) const {
    if (shape) return shape->At(seconds, 0);
    if (seconds < hold) return Held(seconds);
    const float gone = (seconds - hold) / release;
    // The release starts from the level reached at the moment of letting go, not from the sustain
    // level, so a note let go during its attack does not jump. With attack 0.002 and hold 0.001 it
    // falls from 0.5.
    return gone < 1 ? Held(hold) * Cubed(1 - gone) : 0;
}

float Voice::Hold() const {
    // A length of 0 stands for none given.
    return length > 0 ? length : envelope.attack + envelope.decay;
}

Voice Voice::FromJson(const Json& json) {
    json.AllowOnly({"wave", "width", "freq", "transpose", "bend", "vibrato", "unison", "fm", "firing", "envelope",
                    "filter", "drive", "echo", "gain", "at", "pan", "repeat", "seed", "length"});
    Voice voice;
    voice.wave = json.Get("wave", voice.wave);
    voice.width = Ranged(json, "width", voice.width, 0.02f, 0.98f);
    voice.frequency = ReadRamp(json, "freq", 440, true, 1, 20000);
    voice.transpose = Ranged(json, "transpose", 0, -48, 48);
    voice.bend = ReadRamp(json, "bend", 0, false, -60, 60);
    // An empty vibrato object still turns the effect on, with these fallbacks; leaving it out
    // keeps the depth at 0. Unison and fm work the same way.
    if (const Json vibrato = json["vibrato"]; vibrato.Exists()) {
        vibrato.AllowOnly({"rate", "depth"});
        voice.vibratoRate = Ranged(vibrato, "rate", 5, 0.05f, 40);
        voice.vibratoDepth = Ranged(vibrato, "depth", 0.2f, 0, 12);
    }
    if (const Json unison = json["unison"]; unison.Exists()) {
        unison.AllowOnly({"voices", "detune", "spread"});
        // The cast drops any fraction, so 2.9 gives 2 copies.
        voice.unison = int(Ranged(unison, "voices", 3, 1, 9));
        voice.detune = Ranged(unison, "detune", 15, 0, 100);
        voice.spread = Ranged(unison, "spread", 0, 0, 1);
    }
    if (const Json fm = json["fm"]; fm.Exists()) {
        fm.AllowOnly({"ratio", "index"});
        voice.fmRatio = Ranged(fm, "ratio", 1, 0.01f, 32);
        voice.fmIndex = ReadRamp(fm, "index", 1, false, 0, 50);
    }
    if (const Json firing = json["firing"]; firing.Exists()) {
        firing.AllowOnly({"cylinders", "decay", "uneven", "jitter", "noise"});
        voice.cylinders = int(Ranged(firing, "cylinders", float(voice.cylinders), 1, 16));
        voice.pulseDecay = Ranged(firing, "decay", voice.pulseDecay, 0.0002f, 0.05f);
        voice.uneven = Ranged(firing, "uneven", voice.uneven, 0, 1);
        voice.jitter = Ranged(firing, "jitter", voice.jitter, 0, 1);
        voice.pulseNoise = Ranged(firing, "noise", voice.pulseNoise, 0, 1);
    }
    voice.hasEnvelope = json.Has("envelope");
    voice.envelope.sustain = 1; // without an envelope, a voice keeps its level for as long as it is held
    // This replaces the whole envelope, including the sustain of 1 set above: an envelope object
    // that leaves sustain out gets the struct's 0 and dies away after its decay.
    if (voice.hasEnvelope) voice.envelope = ReadEnvelope(json["envelope"]);
    if (json.Has("filter")) {
        const Json filter = json["filter"];
        // One filter may be written without a list. The order of a list is the order in which the
        // stages run, one after the other.
        for (const Json& stage : filter.IsArray() ? filter.Items() : std::vector{filter}) {
            voice.filters.push_back(ReadFilter(stage));
        }
    }
    voice.drive = Ranged(json, "drive", 0, 0, 50);
    if (voice.drive > 0 && voice.drive < 1) json["drive"].Fail("must be 0 for none, or from 1");
    if (json.Has("echo")) voice.echo = ReadEcho(json["echo"]);
    voice.gain = DecibelsToGain(Ranged(json, "gain", 0, -80, 24));
    voice.at = Ranged(json, "at", 0, 0, 600);
    voice.pan = Ranged(json, "pan", 0, -1, 1);
    if (const Json repeat = json["repeat"]; repeat.Exists()) {
        repeat.AllowOnly({"count", "every", "steps", "gain"});
        voice.repeat.steps = repeat.Get("steps", voice.repeat.steps);
        // Without a count, each step is played once, or two copies are made when there are no
        // steps. A count above the number of steps starts them over in PlayVoices.
        const float count = voice.repeat.steps.empty() ? 2 : float(voice.repeat.steps.size());
        voice.repeat.count = int(Ranged(repeat, "count", count, 1, 256));
        voice.repeat.every = Ranged(repeat, "every", voice.repeat.every, 0, 60);
        voice.repeat.gain = Ranged(repeat, "gain", 0, -40, 12);
    }
    voice.seed = json.Get("seed", voice.seed);
    voice.length = Ranged(json, "length", 0, 0, 600);
    return voice;
}

Mixdown RenderVoice(const Voice& voice, const Note& note, float loop) {
    // A note's hold of 0 is a real value; only a negative one falls back to the voice.
    const float hold = note.hold >= 0 ? note.hold : voice.Hold();
    const bool steady = loop > 0 && !voice.envelope.shape;              // plays all through the loop at its full level
    const float length = loop > 0 ? loop : voice.envelope.Length(hold); // what sweeps stretch over
    // A loop is rendered past its end by kLoopBlend, to leave material for blending the end into
    // the start.
    const float sounding = loop > 0 ? loop + kLoopBlend : length;
    // The buffer gets extra room for the echo to die away in, but not in a loop, whose length is
    // fixed.
    const float tail = voice.echo && loop == 0 ? voice.echo->Tail() : 0;
    const auto voiced = int64_t(std::ceil(sounding * kSampleRate));
    const int channels = voice.unison > 1 && voice.spread > 0 ? 2 : 1;
    Mixdown out(channels, voiced + int64_t(std::ceil(tail * kSampleRate)));

    const bool isOscillator = voice.wave != Wave::noise && voice.wave != Wave::pink && voice.wave != Wave::firing;
    const int copies = isOscillator ? voice.unison : 1;
    float vibratoRate = voice.vibratoRate;
    // The vibrato must also make whole cycles, at least one, or the pitch would jump at the seam.
    // 5 Hz in a loop of 0.5 seconds is 2.5 cycles, rounded to 3, so it becomes 6 Hz.
    if (loop > 0 && vibratoRate > 0) vibratoRate = std::max(1.f, std::round(vibratoRate * loop)) / loop;
    const float reference = voice.frequency.First();
    // Gives the pitch of the first note only; the other notes of a chord follow through their
    // ratios to it. A note's frequency replaces the voice's sweep, but bend, transpose and vibrato
    // still apply.
    const auto pitchAt = [&](float t) { // Hz
        float semitones = voice.transpose + note.transpose + voice.bend.At(t, length);
        if (voice.vibratoDepth > 0) semitones += voice.vibratoDepth * SineOfTurns(vibratoRate * t);
        const float base = note.frequencies.empty() ? voice.frequency.At(t, length) : note.frequencies[0];
        return base * std::exp2(semitones / 12);
    };

    // In a loop every oscillator is nudged to make whole turns, so that its end meets its start.
    double loopTurns = 0;
    if (loop > 0) {
        // As the rendering steps it: straight from one block's pitch to the next.
        const auto frames = int64_t(std::lround(loop * kSampleRate));
        for (int64_t i = 0; i < frames; i += kBlock) {
            const int64_t count = std::min<int64_t>(kBlock, frames - i);
            const float from = pitchAt(float(i) / kSampleRate), to = pitchAt(float(i + kBlock) / kSampleRate);
            // The sum of a straight line over count samples: the mean of j from 0 to count - 1 is
            // (count - 1) / 2. The slope is still taken over kBlock in a short last block, as in
            // the rendering below; if the two differ, the turns no longer come out whole.
            loopTurns += double(count) * (from + (to - from) * float(count - 1) / (2 * kBlock)) / kSampleRate;
        }
    }
    // Adjusts a ratio so that the loop holds a whole multiple of turns, and at least one multiple.
    // With 100.4 turns in the loop, a ratio of 1.5 gives 150.6, rounded to 151, so the ratio
    // becomes about 1.504. Outside a loop loopTurns is 0 and the ratio is returned as it is.
    const auto wholeTurns = [&](double ratio, int multiple) {
        if (loopTurns <= 0) return ratio;
        const double turns = loopTurns * ratio;
        return ratio * std::max<double>(multiple, std::round(turns / multiple) * multiple) / turns;
    };

    // Each note of a chord has its copies, at its pitch's ratio to the first.
    Random random(voice.seed);
    std::vector<Oscillator> oscillators;
    std::vector<double> ratios;
    std::vector<std::array<float, 2>> sides; // of each copy, left and right
    const size_t notes = isOscillator ? std::max<size_t>(1, note.frequencies.size()) : 1;
    for (size_t n = 0; n < notes; ++n) {
        const double interval = note.frequencies.empty() ? 1 : note.frequencies[n] / note.frequencies[0];
        for (int i = 0; i < copies; ++i) {
            // Runs from 0 to 1 over the copies, and sits in the middle for a lone one, which is
            // then neither detuned nor moved aside. Three copies with a detune of 15 lie at -7.5,
            // 0 and 7.5 cents.
            const float share = copies > 1 ? float(i) / float(copies - 1) : 0.5f;
            ratios.push_back(wholeTurns(interval * std::exp2((share - 0.5) * voice.detune / 1200), 1));
            // Equal-power placing: the angle runs from 0, left, to a quarter turn, right, and
            // cosine and sine keep the power of a copy the same anywhere between. The factor of
            // root 2 gives a copy in the middle the same level on both sides as it has in mono.
            // The level allows for the number of copies, not for the notes of a chord.
            const float angle = (voice.spread * (2 * share - 1) + 1) * kPi / 4;
            const float level = 1 / std::sqrt(float(copies));
            sides.push_back(channels == 1 ? std::array{level, level}
                                          : std::array{level * std::sqrt(2.f) * std::cos(angle),
                                                       level * std::sqrt(2.f) * std::sin(angle)});
            oscillators.emplace_back(voice.wave, voice.width, copies > 1 ? float(random.Unit()) : 0.f);
        }
    }
    Oscillator modulator(Wave::sine, 0.5f, 0);
    const double modulatorRatio = voice.fmRatio > 0 ? wholeTurns(voice.fmRatio, 1) : 0;
    Noise noise(voice.seed);
    FiringPulses firing(voice.cylinders, voice.pulseDecay, voice.uneven, voice.jitter, voice.pulseNoise, voice.seed);
    // Rounded to a multiple of the cylinders, so that a loop ends on a full round of them: with 4
    // cylinders, 102.5 turns become 104.
    const double firingRatio = wholeTurns(1, voice.cylinders);

    // Each filter stage is one section, or two for four poles, on each channel.
    struct Section {
        size_t stage;
        Filter filter;
    };
    std::vector<std::vector<Section>> filters(channels);
    for (auto& chain : filters) {
        for (size_t s = 0; s < voice.filters.size(); ++s) {
            // Both channels get their sections in the same order, which lets RunPair below match
            // them by index. Each section has its own filter, as filters carry state from block to
            // block.
            for (int p = 0; p < voice.filters[s].poles; p += 2) chain.push_back({s, Filter(voice.filters[s].type)});
        }
    }

    const auto levelAt = [&](float t) { return steady ? 1.f : voice.envelope.At(t, hold); };
    // The values at the start of a block are those from the end of the one before, handed on at
    // the bottom of the loop, so the lines meet without steps.
    float pitch = pitchAt(0), level = levelAt(0), index = voice.fmIndex.At(0, length);
    for (int64_t start = 0; start < voiced; start += kBlock) {
        const float next = float(start + kBlock) / kSampleRate;
        const float nextPitch = pitchAt(next), nextLevel = levelAt(next), nextIndex = voice.fmIndex.At(next, length);
        for (auto& chain : filters) {
            for (Section& section : chain) {
                const Voice::FilterStage& stage = voice.filters[section.stage];
                float cutoff = stage.cutoff.At(float(start) / kSampleRate, length);
                // With a track of 1, a pitch an octave above the voice's first frequency doubles
                // the cutoff; with -1 it halves it. The cutoff is set once for the block and not
                // interpolated.
                if (stage.track != 0) cutoff *= std::pow(pitch / reference, stage.track);
                section.filter.Tune(cutoff, stage.q);
            }
        }
        // The source of the whole block first, then each stage over it, so that each keeps its state at hand.
        const int count = int(std::min<int64_t>(kBlock, voiced - start));
        // Turns per sample, and how much that grows with each sample.
        const double step = pitch / kSampleRate, stepChange = (nextPitch - pitch) / kSampleRate / kBlock;
        float block[2][kBlock] = {};
        if (voice.wave == Wave::noise || voice.wave == Wave::pink) {
            for (int j = 0; j < count; ++j) block[0][j] = voice.wave == Wave::noise ? noise.White() : noise.Pink();
        } else if (voice.wave == Wave::firing) {
            for (int j = 0; j < count; ++j) block[0][j] = firing.Next((step + stepChange * j) * firingRatio);
        } else {
            float offsets[kBlock];
            // One modulator serves all the oscillators, so it runs once per block and its offsets
            // are kept. It follows the pitch of the first note, and dividing by 2 pi turns radians
            // into turns. Without modulation the offsets stay unset, and a null pointer is passed
            // instead.
            if (modulatorRatio > 0) {
                for (int j = 0; j < count; ++j) {
                    const float swing = index + (nextIndex - index) * float(j) / kBlock; // radians
                    offsets[j] = swing / (2 * kPi) * modulator.Next(float((step + stepChange * j) * modulatorRatio));
                }
            }
            for (size_t c = 0; c < oscillators.size(); ++c) {
                // Runs on a local copy, which must be stored back after the block, or the
                // oscillator would start each block from the same state.
                Oscillator oscillator = oscillators[c];
                const auto from = float(step * ratios[c]), change = float(stepChange * ratios[c]);
                const auto [left, right] = sides[c];
                float samples[kBlock];
                oscillator.Run(from, change, modulatorRatio > 0 ? offsets : nullptr, count, samples);
                for (int j = 0; j < count; ++j) {
                    block[0][j] += samples[j] * left;
                    block[1][j] += samples[j] * right;
                }
                oscillators[c] = oscillator;
            }
        }
        // Stereo filters both sides together, before the loop over the channels; mono filters
        // inside it. Either way the filters come before the level.
        if (channels == 2) {
            for (size_t f = 0; f < filters[0].size(); ++f) {
                Filter::RunPair(filters[0][f].filter, filters[1][f].filter, block[0], block[1], count);
            }
        }
        for (int c = 0; c < channels; ++c) {
            float* samples = block[c];
            if (channels == 1) {
                for (Section& section : filters[c]) section.filter.Run(samples, count);
            }
            // The level is applied ahead of the saturation, so a sound is driven less as it fades.
            for (int j = 0; j < count; ++j) samples[j] *= level + (nextLevel - level) * float(j) / kBlock;
            if (voice.drive > 0) {
                // Dividing by the drive takes back the gain that pushed the sample in; FromJson
                // allows only 0 or at least 1 here.
                for (int j = 0; j < count; ++j) samples[j] = Saturate(samples[j] * voice.drive) / voice.drive;
            }
            for (int j = 0; j < count; ++j) out.Frame(start + j)[c] = samples[j];
        }
        pitch = nextPitch;
        level = nextLevel;
        index = nextIndex;
    }

    if (voice.echo) out.AddEcho(*voice.echo, false);
    // A loop keeps its ends, since fading them would leave a dip at the seam.
    if (loop == 0) out.FadeEnds(0.0005f, 0.002f);
    return out;
}

void PlayVoices(std::span<const Voice> voices, const Note& note, Mixdown& into, float at, bool wrap) {
    for (const Voice& voice : voices) {
        for (int copy = 0; copy < voice.repeat.count; ++copy) {
            // A fresh copy of the note for each repeat, so that the steps do not add up. With
            // steps 0, 4 and 7 the fourth copy is back at 0.
            Note played = note;
            if (!voice.repeat.steps.empty()) played.transpose += voice.repeat.steps[copy % voice.repeat.steps.size()];
            // The repeat's gain adds up in decibels: at -3 the first copy is unchanged and the
            // third is 6 dB down.
            const float gain = note.gain * voice.gain * DecibelsToGain(float(copy) * voice.repeat.gain);
            const float start = at + voice.at + float(copy) * voice.repeat.every;
            into.Mix(RenderVoice(voice, played), std::lround(start * kSampleRate), gain, voice.pan, wrap);
        }
    }
}

// Must agree with the start times in PlayVoices and the length in RenderVoice. Three copies every
// 0.1 seconds, delayed by 0.5, start their last at 0.7; if each lasts 0.25, the result is 0.95. No
// voices give 0.
float VoicesLength(std::span<const Voice> voices, const Note& note) {
    float length = 0;
    for (const Voice& voice : voices) {
        const float hold = note.hold >= 0 ? note.hold : voice.Hold();
        const float last = voice.at + float(voice.repeat.count - 1) * voice.repeat.every;
        length = std::max(length, last + voice.envelope.Length(hold) + (voice.echo ? voice.echo->Tail() : 0));
    }
    return length;
}

} // namespace ribbon::art
