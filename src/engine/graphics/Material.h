#pragma once

#include <memory>

#include "engine/core/Enum.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"

namespace ribbon {

/// Lit takes the sun and the sky; Unlit shows its colours as they are; Glossy is lit, mirrors the sky and has a rim
/// light and a highlight, for paint, glass and metal.
RIBBON_ENUM(Shading, Lit, Unlit, Glossy);
RIBBON_ENUM(Blend, Opaque, Alpha, Additive);

/// How a surface is drawn. Its colour is the product of the vertex colour, `color` and the texture.
struct Material {
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color;
    Color emissive{0, 0, 0, 1}; ///< added after the lighting
    std::shared_ptr<const Texture> texture;
    Vec2 scroll{0};            ///< texture widths a second of game time
    float reflectivity = 0.3f; ///< of a glossy surface, from 0 to 1 for a mirror
    float metallic = 0;        ///< how much its reflection takes the surface's colour, 0 to 1
    bool glowMask = false;     ///< the texture's alpha tells where it takes the light (1) and where it shines (0)
    /// What a glossy surface mirrors in place of the sky while `isUseReflectTexture`: a picture wrapped round it,
    /// which the game scrolls by `reflectionOffset` so that a moving car seems to pass its surroundings.
    std::shared_ptr<const Texture> reflection;
    Vec2 reflectionOffset{0}; ///< texture widths
    bool isUseReflectTexture = false;
    bool fogged = true;
    bool twoSided = false;
    bool decal = false; ///< lies on another surface and must not flicker through it
};

} // namespace ribbon
