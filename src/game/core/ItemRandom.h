#pragma once

#include <iterator>

#include "engine/data/Json.h"
#include "engine/math/Random.h"

namespace ribbon {

/// An entry of a weighted draw.
template <class T>
struct ItemRandom {
    T item{};
    float rate = 0;

    void Describe(Fields& fields) { fields("Item", item)("Rate", rate); }
};

/// The weighted draw over any list whose entries have a `rate`: the first entry whose running sum reaches `roll` times
/// the total. Nothing for an empty list or a total of 0 or less.
template <class Entries>
auto PickWeighted(const Entries& entries, double roll = Rng().Unit()) -> decltype(&*std::begin(entries)) {
    double total = 0;
    for (const auto& entry : entries) total += entry.rate;
    if (total <= 0) return nullptr;

    double sum = 0;
    for (const auto& entry : entries) {
        sum += entry.rate;
        if (roll * total <= sum) return &entry;
    }
    return nullptr;
}

} // namespace ribbon
