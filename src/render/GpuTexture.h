#pragma once

#include "engine/graphics/Texture.h"
#include "render/GlObject.h"

namespace ribbon::render {

/// A texture as the graphics card holds it, with its smaller copies for the distance.
class GpuTexture {
public:
    explicit GpuTexture(const Texture& texture);

    /// Fine filtering keeps a road sharp at a grazing angle, and is too slow for software rendering in motion.
    void Bind(bool fineFiltering);

private:
    GlObject object{GlObject::Kind::Texture};
    bool smooth;
    bool filteredFinely = false;
};

} // namespace ribbon::render
