#include "render/FrameSignature.h"

#include "render/SurfacePainter.h"

namespace ribbon::render {
namespace {

/// A ten-thousandth of a metre, or of a radian, is under a tenth of a pixel even a metre from the eye of a phone.
constexpr float kPoseTolerance = 1e-4f;
/// Nearer than this, a thing's place is held to the tolerance of a thing a metre away; metres.
constexpr float kNearest = 1;

} // namespace

FrameSignature::FrameSignature(const Camera& camera, const View& view, const DrawList& list, const Mesh& particles,
                               TextureCache& textures, bool antialiasing)
    : environment(view.environment) {
    Add(antialiasing);
    Add(camera.background);
    Add(camera.backgroundColor);
    Add(camera.blurStrength);
    Add(camera.blurWidth);
    Add(camera.blurFocus);
    AddPose(view.eye, kPoseTolerance);
    AddPose(view.eyeToClip, kPoseTolerance);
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
    Add(item.first);
    Add(item.count);
    // A shift seen from the eye turns the line of sight by its length over the distance, so a thing twice as far
    // away may move twice as far for the same part of a pixel. Turning and scale move its far side the most, and
    // keep the tolerance of a thing at hand.
    for (int column = 0; column < 3; ++column) AddPose(item.model[column], kPoseTolerance);
    AddPose(item.model[3], kPoseTolerance * std::max(item.nearest, kNearest));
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

bool FrameSignature::operator==(const FrameSignature& other) const {
    if (data != other.data || !(environment == other.environment) || poses.size() != other.poses.size()) return false;
    for (size_t i = 0; i < poses.size(); ++i) {
        if (std::abs(poses[i] - other.poses[i]) > std::min(tolerances[i], other.tolerances[i])) return false;
    }
    return true;
}

} // namespace ribbon::render
