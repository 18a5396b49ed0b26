#pragma once

#include <optional>
#include <span>

#include "art/sound/Mixdown.h"
#include "engine/data/Json.h"

namespace ribbon::art {

/// One voice of a sound: a waveform or noise at a pitch that may sweep, shaped by an envelope, filters, saturation and
/// an echo, placed at a time and a side, and perhaps repeated up a scale. A sound effect is a list of them, and so is
/// each instrument of a piece of music, which plays them at the pitches of its notes. docs/content.md describes them.
struct Voice {
    /// Attack, decay, sustain and release, or a drawn shape of breakpoints (seconds, level).
    struct Envelope {
        float attack = 0.002f; ///< seconds to full level
        float decay = 0.1f;    ///< seconds down to the sustain level
        float sustain = 0;     ///< level while held, 0 to 1
        float release = 0.05f; ///< seconds to silence once let go
        std::optional<Ramp> shape;

        /// Seconds from the start to silence, when held for `hold` seconds.
        float Length(float hold) const;
        float At(float seconds, float hold) const;

    private:
        /// The level while it is held.
        float Held(float seconds) const;
    };

    struct FilterStage {
        FilterType type = FilterType::low;
        Ramp cutoff{2000}; ///< Hz
        float q = 0.707f;
        float track = 0; ///< how far the cutoff follows the pitch: 1 all the way
        int poles = 2;   ///< 2 or 4: 12 or 24 dB an octave
    };

    struct Repeat {
        int count = 1;
        float every = 0.1f;       ///< seconds between copies
        std::vector<float> steps; ///< semitones of each copy, taken in turn
        float gain = 0;           ///< dB from one copy to the next
    };

    Wave wave = Wave::sine;
    float width = 0.5f;        ///< share of a turn that a square is high
    Ramp frequency{440};       ///< Hz; an instrument plays its notes instead
    float transpose = 0;       ///< semitones
    Ramp bend{0};              ///< semitones
    float vibratoRate = 0;     ///< Hz
    float vibratoDepth = 0;    ///< semitones
    int unison = 1;            ///< copies of the oscillator, detuned and spread
    float detune = 0;          ///< cents between the outermost copies
    float spread = 0;          ///< how far they are spread across the sides, 0 to 1
    float fmRatio = 0;         ///< of a sine that modulates the phase, to the pitch; 0 for none
    Ramp fmIndex{0};           ///< radians of phase that it swings
    int cylinders = 4;         ///< of firing pulses
    float pulseDecay = 0.004f; ///< seconds
    float uneven = 0.2f;       ///< how much quieter a cylinder may fire, 0 to 1
    float jitter = 0.1f;       ///< how much each pulse differs, 0 to 1
    float pulseNoise = 0;      ///< share of each pulse that is noise, 0 to 1
    Envelope envelope;
    bool hasEnvelope = false;
    std::vector<FilterStage> filters;
    float drive = 0; ///< how hard it is pushed into saturation; 0 for none
    std::optional<EchoSettings> echo;
    float gain = 1; ///< written in dB
    float at = 0;   ///< seconds after the start of the sound or note
    float pan = 0;  ///< -1 left to 1 right
    Repeat repeat;
    uint64_t seed = 1; ///< of its noise
    float length = 0;  ///< seconds held; 0: its envelope's attack and decay

    static Voice FromJson(const Json& json);

    /// Seconds it is held for, unless a note says.
    float Hold() const;
};

/// What a voice is asked to play.
struct Note {
    /// Hz; none keeps the voice's own pitch. A chord's notes sound through one filter and envelope, which costs
    /// far less than a voice each and sounds alike.
    std::vector<float> frequencies;
    float hold = -1;     ///< seconds; below 0 keeps the voice's own
    float transpose = 0; ///< semitones
    float gain = 1;
};

/// A member that may be left out, and must lie from `min` to `max` when it is not.
float Ranged(const Json& json, std::string_view key, float fallback, float min, float max);
EchoSettings ReadEcho(const Json& json);

/// Plays one voice once, without its delay, repeats or place. With a `loop` length in seconds it plays all through a
/// loop of that length and on past its end by the blend that ends a loop; its pitches are then nudged to whole turns
/// in the loop, so that its end meets its start.
Mixdown RenderVoice(const Voice& voice, const Note& note, float loop = 0);

/// Plays every copy of the voices at `at` (seconds), each at its delay and place; what runs past the end comes round
/// to the start when `wrap` is set.
void PlayVoices(std::span<const Voice> voices, const Note& note, Mixdown& into, float at, bool wrap = false);

/// Seconds from the start of the voices to their silence.
float VoicesLength(std::span<const Voice> voices, const Note& note);

} // namespace ribbon::art
