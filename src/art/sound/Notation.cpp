/*
 * Turns the text of notes, chords and lanes into numbers and steps. ParsePitch reads the letter
 * and accidental for both ParseNote and Chord::Parse, and the text it leaves must then be an
 * octave or a kind of chord. A name that does not parse gives nullopt, so reporting it falls to
 * the caller.
 */
#include "art/sound/Notation.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace ribbon::art {
namespace {

/// The semitones above C of a letter and its accidental, B# being 12 and Cb -1, and what is left of the text.
std::optional<std::pair<int, std::string_view>> ParsePitch(std::string_view text) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7}; // A to G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int pitch = kLetters[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pitch += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return std::pair{pitch, text};
}

} // namespace

std::optional<int> ParseNote(std::string_view name) {
    const auto pitch = ParsePitch(name);
    if (!pitch || pitch->second.empty()) return std::nullopt;
    const std::optional<int> octave = ParseNumber<int>(pitch->second);
    if (!octave || *octave < -1 || *octave > 9) return std::nullopt;
    // The accidental is added after the octave is fixed, so Cb4 is 12 * 5 - 1 = 59, the same as
    // B3.
    return 12 * (*octave + 1) + pitch->first;
}

std::optional<Chord> Chord::Parse(std::string_view name) {
    const auto pitch = ParsePitch(name);
    if (!pitch) return std::nullopt;
    struct Kind {
        std::string_view name;
        int third, fifth;
        std::optional<int> extra;
    };
    static const Kind kKinds[] = {{"", 4, 7, {}},     {"m", 3, 7, {}},    {"7", 4, 7, 10},    {"m7", 3, 7, 10},
                                  {"maj7", 4, 7, 11}, {"sus2", 2, 7, {}}, {"sus4", 5, 7, {}}, {"6", 4, 7, 9},
                                  {"m6", 3, 7, 9},    {"add9", 4, 7, 14}, {"dim", 3, 6, {}},  {"aug", 4, 8, {}}};
    for (const Kind& kind : kKinds) {
        // All the remaining text must match, so "m7" is not taken for "m". Adding 12 first brings
        // Cb from -1 to 11.
        if (kind.name == pitch->second) return Chord{(pitch->first + 12) % 12, kind.third, kind.fifth, kind.extra};
    }
    return std::nullopt;
}

int Chord::Degree(int degree) const {
    const int step = (degree - 1) % 7;
    const int octave = 12 * ((degree - 1) / 7);
    // Only an extra of 10 or 11 is a seventh. With a sixth, a ninth or none, the third decides.
    const int seventh = extra && *extra >= 10 && *extra <= 11 ? *extra : third == 3 ? 10 : 11;
    static constexpr int kBetween[] = {0, 2, 0, 5, 0, 9, 0};
    switch (step) {
        case 2: return octave + third;
        case 4: return octave + fifth;
        case 6: return octave + seventh;
        default: return octave + kBetween[step];
    }
}

std::vector<int> Chord::Voiced(int low) const {
    std::vector<int> tones;
    for (const int above : {0, third, fifth, extra.value_or(-1)}) {
        // The second modulo is for roots below `low`, whose remainder is negative. Am from 48
        // gives 57, 48 and 52, so the tones need sorting afterwards.
        if (above >= 0) tones.push_back(low + ((root + above - low) % 12 + 12) % 12);
    }
    std::ranges::sort(tones);
    return tones;
}

// The steps are views into `lane`, whose text must outlive them.
std::vector<std::string_view> SplitSteps(std::string_view lane, bool drums) {
    std::vector<std::string_view> steps;
    if (drums) {
        for (size_t i = 0; i < lane.size(); ++i) {
            if (lane[i] != ' ' && lane[i] != '|') steps.push_back(lane.substr(i, 1));
        }
        return steps;
    }
    for (const std::string_view word : Split(lane, ' ')) {
        if (!word.empty() && word != "|") steps.push_back(word);
    }
    return steps;
}

} // namespace ribbon::art
