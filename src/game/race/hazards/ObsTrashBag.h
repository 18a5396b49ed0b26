#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

/// One bag of refuse, knocked about by physics and by cars, and cleared away after a while.
class ObsTrashBag : public Component {
public:
    using Component::Component;

    float time = 6; ///< seconds until it is removed

    void DestroyBag() { GetNode().Destroy(); }
};

} // namespace ribbon
