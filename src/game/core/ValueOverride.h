#pragma once

#include "engine/data/Json.h"

namespace ribbon {

/// A value that replaces a configured one while it is active.
template <class T>
struct ValueOverride {
    bool isActive = false;
    T value{};

    T Or(T configured) const { return isActive ? value : configured; }
    void Describe(Fields& fields) { fields("isActive", isActive)("value", value); }
};

using IntValueOverride = ValueOverride<int>;

} // namespace ribbon
