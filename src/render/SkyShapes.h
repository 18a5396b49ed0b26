#pragma once

#include <optional>

#include "engine/graphics/Environment.h"
#include "engine/graphics/Mesh.h"

// The sky is coloured triangles round the eye: sharp at any resolution, and nearly free for each pixel.
namespace ribbon::render {

/// The one colour of the whole sky under the horizon, if it is one: in fog, which hides the glow of the sun there.
std::optional<Color> SkyBelowHorizon(const Environment& environment);

/// The gradient from the fog to the zenith, with the wide glow round the sun. It stops at the horizon where the sky
/// below is `SkyBelowHorizon`, which the picture must then be cleared to.
Mesh BuildSkyDome(const Environment& environment);

/// Stars, aurora, sun or moon, and clouds, from back to front. A vertex that glows adds its light to the sky. They
/// come in pieces, each of a small part of the sky, so that the many round the horizon that a view does not face
/// cost it nothing.
struct SkyOrnaments {
    struct Piece {
        int firstIndex = 0; ///< of the mesh's indices
        int indexCount = 0;
        Vec3 direction{0}; ///< of its middle, of length 1
        float reach = 0;   ///< from that point, within which every direction of its corners ends
    };

    Mesh mesh;
    std::vector<Piece> pieces; ///< in the order in which they are drawn
};

SkyOrnaments BuildSkyOrnaments(const Environment& environment);

} // namespace ribbon::render
