#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

/// Removes what a hazard throws out once it has done its work, so that shots and debris never pile up over a race.
class DelayDestroy : public Component {
public:
    using Component::Component;

    float timeDestroy = 2; ///< seconds, unscaled, after it was made

private:
    void Start() override {
        AfterUnscaled(timeDestroy, [this] { GetNode().Destroy(); });
    }
};

} // namespace ribbon
