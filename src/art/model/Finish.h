#pragma once

#include "engine/data/Json.h"
#include "engine/graphics/Material.h"

namespace ribbon::art {

/// All that is said of a surface beyond its colours. Equal finishes share one material, which is what lets meshes be
/// merged.
struct Finish {
    Json pattern; ///< a name in content/Patterns, if any
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Vec2 scroll{0}; ///< tiles a second
    bool twoSided = false;
    bool decal = false;
    bool fogged = true;

    std::shared_ptr<const Material> GetMaterial() const;
};

} // namespace ribbon::art
