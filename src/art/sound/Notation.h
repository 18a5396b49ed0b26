#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace ribbon::art {

// How music writes its notes and chords: "F#3" is a note, "Am7" a chord, and a part of a piece is a lane of steps.

/// The note number of a name such as "C4", "F#3" or "Bb5": 60 is C4, 69 is A4.
std::optional<int> ParseNote(std::string_view name);

/// A chord by its root and the semitones of its tones above the root.
struct Chord {
    int root = 0;  ///< 0 for C to 11 for B
    int third = 4; ///< or 3 for minor, 2 and 5 for the suspended
    int fifth = 7;
    std::optional<int> extra; ///< a seventh, sixth or ninth

    /// "C", "Am", "G7", "Dm7", "Fmaj7", "Esus4", "Bbsus2", "F6", "Am6", "Cadd9", "Bdim", "Caug".
    static std::optional<Chord> Parse(std::string_view name);

    /// The semitones above the root of a degree written 1 (the root) to 14: 3 is the chord's third, 5 its fifth, 7 its
    /// seventh, 2, 4 and 6 the steps between, and 8 onwards the same an octave up.
    int Degree(int degree) const;
    /// Its tones as note numbers, each in the octave from `low` up.
    std::vector<int> Voiced(int low) const;
    /// The root as the lowest note number from `low` up.
    int RootFrom(int low) const { return low + ((root - low) % 12 + 12) % 12; }
};

/// The steps of a lane: for drums one character a step, otherwise one word a step. "|" only marks bars for the eye.
std::vector<std::string_view> SplitSteps(std::string_view lane, bool drums);

} // namespace ribbon::art
