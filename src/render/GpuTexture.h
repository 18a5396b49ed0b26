#pragma once

#include "engine/graphics/Texture.h"
#include "render/GlObject.h"
#include "render/GpuCache.h"

namespace ribbon::render {

/// A texture as the graphics card holds it, with its smaller copies for the distance.
class GpuTexture {
public:
    explicit GpuTexture(const Texture& texture);

    /// Fine filtering keeps a road sharp at a grazing angle, and is too slow for software rendering in motion.
    void Bind(bool fineFiltering);
    /// Different for every texture made, so that it tells what is drawn apart where an address would not.
    uint64_t Serial() const { return serial; }

private:
    GlObject object{GlObject::Kind::Texture};
    bool smooth;
    bool filteredFinely = false;
    uint64_t serial;
};

using TextureCache = GpuCache<Texture, GpuTexture>;

} // namespace ribbon::render
