/*
 * Turns a finish into a material, cached under a key made of its values.
 */
#include "art/model/Finish.h"

#include "art/model/Pattern.h"
#include "engine/data/Resources.h"

namespace ribbon::art {

std::shared_ptr<const Material> Finish::GetMaterial() const {
    const std::string patternName = pattern.Exists() ? pattern.As<std::string>() : "";
    // Whatever the builder below reads must be in this key, or finishes that differ would share
    // the material of whichever came first.
    const std::string key = fmt::format("finish {} {} {} {} {} {:d}{:d}{:d}", patternName, int(shading), int(blend),
                                        scroll.x, scroll.y, twoSided, decal, fogged);
    return Content().Cached<Material>(key, [&] {
        Material material;
        material.shading = blend == Blend::Additive ? Shading::Unlit : shading;
        material.blend = blend;
        material.scroll = scroll;
        material.twoSided = twoSided;
        material.decal = decal;
        material.fogged = fogged;
        if (!patternName.empty()) {
            const std::shared_ptr<const Pattern> painted = LoadPattern(pattern);
            // The pointer to the texture shares ownership of the whole pattern, which therefore
            // lives as long as the material.
            material.texture = {painted, &painted->texture};
            material.glowMask = painted->glows;
        }
        return material;
    });
}

} // namespace ribbon::art
