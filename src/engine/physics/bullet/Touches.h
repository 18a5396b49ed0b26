#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace ribbon {

/// Who touches whom. Comparing one step's pairs with the last one's gives the enter, stay and exit calls.
class Touches {
public:
    struct Touch {
        std::pair<uint64_t, uint64_t> ids; ///< the lower one first
        Ref<Collider> first;
        Ref<Collider> second;
        Vec3 point{0};
        Vec3 normal{0}; ///< the way in which `first` is pushed
    };

    void Add(Touch touch) { current.push_back(std::move(touch)); }
    /// Tells the listeners, triggers first, and begins the next step's list.
    void Report();

private:
    std::vector<Touch> current;
    std::vector<Touch> previous;
};

} // namespace ribbon
