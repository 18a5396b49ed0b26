#pragma once

#include "art/cars/Coat.h"

namespace ribbon::art {

RIBBON_ENUM(Pattern, Solid, Fade, Disc, Chequer, Chevrons, Flames, Bolt, Blotches, Clouds, Veins, Claws, Scales, Circuit,
            Stars);

/// One colour of a skin, laid over those before it in a pattern, within a box that may be slanted.
struct SkinLayer {
    Pattern pattern = Pattern::Solid;
    Color color;
    std::vector<SkinArea> areas{SkinArea::Top, SkinArea::Side, SkinArea::Roof};
    Vec2 along{-1, 2};  ///< a fade rises over this stretch, and flames die away over it
    Vec2 across{-1, 2};
    float slant = 0;     ///< how far the box and the pattern slide along for each unit across
    float size = 0.3f;   ///< metres from one repeat of the pattern to the next
    float amount = 0.5f; ///< the share that the pattern covers
    int seed = 0;

    /// Clear where the layer leaves the place alone.
    Color ColorAt(Vec2 place, SkinArea area) const;
    void Describe(Fields& fields);
};

} // namespace ribbon::art
