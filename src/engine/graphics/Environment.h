#pragma once

#include <optional>

#include "engine/math/Color.h"

namespace ribbon {

class Fields;

/// The sky, the light and the air of a stage. Content writes it with the names of these members.
struct Environment {
    /// The sun or the moon as it is seen. It stands apart from the light, which looks best from behind the camera.
    struct Disc {
        Vec3 direction{0.2f, 0.3f, 1};
        float radius = 0; ///< degrees; 0 leaves it out
        Color color = Color::Hex(0xfffbe6);
        std::optional<Color> lowerColor;        ///< what it fades to at its foot
        Color halo = Color::Hex(0xfff0c0, 0.5f); ///< its alpha is its strength
        bool craters = false;

        void Describe(Fields& fields);
        bool operator==(const Disc&) const = default;
    };

    struct Clouds {
        int count = 0;  ///< all round the horizon, of which a portrait view sees about a tenth
        float size = 1; ///< 1 is some 14 degrees wide
        Color color = Color::Hex(0xffffff);
        Color shade = Color::Hex(0xc4d8f5); ///< of their undersides

        void Describe(Fields& fields);
        bool operator==(const Clouds&) const = default;
    };

    struct Aurora {
        float strength = 0; ///< 0 to 1
        Color color = Color::Hex(0x3dffb0);
        Color fringe = Color::Hex(0x9a5cff); ///< of the curtains' tops

        void Describe(Fields& fields);
        bool operator==(const Aurora&) const = default;
    };

    Color zenith = Color::Hex(0x2f7bea);
    Color horizon = Color::Hex(0xcfe8ff);
    std::optional<Color> midSky; ///< a third colour some 12 degrees up, for dusk and dawn
    Disc disc;
    Clouds clouds;
    int stars = 0; ///< in the whole sky; 1500 make a clear night
    Aurora aurora;

    Vec3 toSun{0.4f, 0.8f, -0.45f};
    Color sunlight = Color::Hex(0xb8ae9a);
    Color skyLight = Color::Hex(0x8f9cb8);    ///< the ambient light from above
    Color groundLight = Color::Hex(0x5a5660); ///< and from below

    bool fog = false;
    Color fogColor = Color::Hex(0xcfe8ff); ///< the sky takes this colour where it meets the ground
    float fogStart = 120;                  ///< metres
    float fogEnd = 600;

    void Describe(Fields& fields);
    bool operator==(const Environment&) const = default;
};

} // namespace ribbon
