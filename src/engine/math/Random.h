#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace ribbon {

/// A seedable source of random numbers that gives the same sequence with every compiler and library.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t Next() { // SplitMix64
        uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    /// Uniform between the two ends.
    float Range(float min, float max) { return min + static_cast<float>(Unit()) * (max - min); }

    /// Uniform from `min` up to but not including `end`; `min` when that leaves nothing.
    int Range(int min, int end) { return end > min ? min + static_cast<int>(Unit() * (double(end) - min)) : min; }

    bool Chance(float probability) { return Unit() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state;
};

/// The source that every rule of the game draws from. What is mere decoration (scenery, particles, noise in a sound)
/// keeps a Random of its own, so that a change of look never changes a race.
Random& Rng();

} // namespace ribbon
