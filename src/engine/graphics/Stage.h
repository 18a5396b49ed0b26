#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// The sky, the light and the air of a stage.
struct Environment {
    Color zenith = Color::Hex(0x2f7bea);
    Color horizon = Color::Hex(0xcfe8ff);

    Vec3 toSun{0.4f, 0.8f, -0.45f};
    Color sunlight = Color::Hex(0xb8ae9a);
    Color skyLight = Color::Hex(0x8f9cb8);    ///< the ambient light from above
    Color groundLight = Color::Hex(0x5a5660); ///< and from below

    bool fog = false;
    Color fogColor = Color::Hex(0xcfe8ff);
    float fogStart = 120; ///< metres
    float fogEnd = 600;
};

/// Makes its node the root of a world of its own: the race, the garage, a preview. A camera sees only what stands on
/// its own stage.
class Stage : public Component {
public:
    explicit Stage(Node& node, Environment environment = {}) : Component(node), environment(std::move(environment)) {}

    Environment environment;
};

} // namespace ribbon
