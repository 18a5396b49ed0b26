#pragma once

#include "engine/core/Object.h"
#include "engine/math/Ease.h"

namespace ribbon {

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// One change over time, not yet started: what a tween is put together from.
struct Motion {
    float seconds = 0;
    Ease ease = kDefaultEase;
    std::function<void(float)> apply; ///< takes the eased progress
    Action begin;                     ///< runs once, just before the first `apply`
};

inline Motion Pause(float seconds) {
    return {.seconds = seconds};
}

inline Motion Call(Action action) {
    return {.apply = [action = std::move(action)](float) { action(); }};
}

/// Hands `set` the values from one end to the other.
template <class T, class Setter>
Motion Between(T from, T to, float seconds, Setter set, Ease ease = kDefaultEase) {
    return {seconds, ease, [=](float t) { set(t == 1 ? to : from + (to - from) * t); }};
}

/// Takes a property of an object from whatever it is when the motion begins to `to`.
template <class Target, class T, class Getter, class Setter>
Motion Toward(Target& target, Getter get, Setter set, T to, float seconds, Ease ease) {
    const Ref<Target> ref = target;
    const auto from = std::make_shared<T>(to);
    const auto apply = [=](float t) {
        if (ref) std::invoke(set, *ref, t == 1 ? to : *from + (to - *from) * t);
    };
    const auto begin = [=] {
        if (ref) *from = std::invoke(get, *ref);
    };
    return {seconds, ease, apply, begin};
}

} // namespace ribbon
