#include "render/FrameSignature.h"

#include "render/SurfacePainter.h"

namespace ribbon::render {

FrameSignature::FrameSignature(const Camera& camera, const View& view, const DrawList& list, const Mesh& particles,
                               TextureCache& textures, bool antialiasing)
    : environment(view.environment) {
    Add(antialiasing);
    Add(camera.background);
    Add(camera.backgroundColor);
    Add(camera.blurStrength);
    Add(camera.blurWidth);
    Add(camera.blurFocus);
    Add(view.eye);
    Add(view.eyeToClip);
    for (const auto* items : {&list.opaque, &list.blended}) {
        Add(items->size());
        for (const DrawItem& item : *items) Add(item, textures, view.time);
    }
    Add(particles.vertices.size());
    for (const Vertex& corner : particles.vertices) {
        Add(corner.position);
        Add(corner.color);
        Add(corner.glow);
    }
    Add(particles.indices.size());
    data.insert(data.end(), reinterpret_cast<const std::byte*>(particles.indices.data()),
                reinterpret_cast<const std::byte*>(particles.indices.data() + particles.indices.size()));
}

void FrameSignature::Add(const DrawItem& item, TextureCache& textures, double time) {
    const Material& material = *item.material;
    Add(item.mesh->Serial());
    Add(item.model);
    Add(item.tint);
    Add(material.shading);
    Add(material.blend);
    Add(material.color);
    Add(material.emissive);
    Add(material.texture ? textures.Get(material.texture).Serial() : 0);
    Add(TextureOffset(material, time));
    Add(material.reflectivity);
    Add(material.metallic);
    Add(material.glowMask);
    Add(material.fogged);
    Add(material.twoSided);
    Add(material.decal);
}

} // namespace ribbon::render
