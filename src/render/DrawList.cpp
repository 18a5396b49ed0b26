#include "render/DrawList.h"

#include "engine/graphics/Stage.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Node.h"

namespace ribbon::render {
namespace {

/// Pixels across under which a surface is left out: what would cover a pixel at most costs as much to set up as a
/// thing of any size, and shows as a speck that comes and goes as it slips between pixels.
constexpr float kFewestPixels = 1.5f;

/// Half the size of the box in the world's axes that holds a placed box.
Vec3 HalfReach(const Bounds& box, const Mat4& model) {
    Vec3 half(0);
    for (int i = 0; i < 3; ++i) half += glm::abs(Vec3(model[i])) * (box.Size()[i] * 0.5f);
    return half;
}

/// From a point to the nearest part of a placed box.
float DistanceTo(const Bounds& box, const Mat4& model, Vec3 point) {
    return glm::length(glm::max(glm::abs(TransformPoint(model, box.Center()) - point) - HalfReach(box, model), 0.f));
}

} // namespace

DrawList::DrawList(const View& view, MeshCache& meshes) : view(view), meshes(meshes) {
    Visit(*view.stage, view.stage->DrawMatrix(view.stepFraction));

    // A decal lies over its surface and so hides it; drawn first, it spares the shading of what it covers.
    std::ranges::stable_sort(opaque, {}, [](const DrawItem& d) { return std::pair(!d.material->decal, d.distance); });
    std::ranges::stable_sort(blended, {}, [](const DrawItem& d) {
        // Decals keep the order of the scene, or two that overlap would swap places as the camera moves.
        return d.material->decal ? -kInfinity : -d.distance;
    });
    std::ranges::stable_sort(effects, std::greater(), &PlacedEffect::distance);
}

void DrawList::Visit(const Node& node, const Mat4& model) {
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) Add(*renderer, model);
        if (const auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) Add(*effect, model);
    }
    for (const auto& child : node.Children()) {
        if (child->IsActive() && !child->Find<Stage>()) Visit(*child, model * child->LocalDrawMatrix(view.stepFraction));
    }
}

void DrawList::Add(const MeshRenderer& renderer, Mat4 model) {
    if (renderer.tint.a <= 0) return;
    if (renderer.facesCamera) {
        for (int i = 0; i < 3; ++i) model[i] = Vec4(view.axes[i] * glm::length(Vec3(model[i])), 0);
    }
    for (const Surface& surface : renderer.surfaces) {
        if (!surface.mesh || !surface.material) continue;
        const GpuMesh* mesh = &meshes.Get(surface.mesh);
        const Bounds& box = mesh->GetBounds();
        if (box.IsEmpty() || !view.Sees(box, model)) continue;
        const float nearest = DistanceTo(box, model, view.eye);
        if (nearest > renderer.drawDistance || nearest < renderer.drawFrom) continue;

        const float middle = glm::distance(TransformPoint(model, box.Center()), view.eye);
        const float farthest = middle + glm::length(HalfReach(box, model));
        const float radius = glm::length(glm::mat3(model) * box.Size()) * 0.5f;
        const float pixels = view.PixelsAcross(radius, middle);
        if (pixels < kFewestPixels) continue;
        if (surface.coarsest && pixels < surface.coarsestBelow) {
            mesh = &meshes.Get(surface.coarsest);
        } else if (surface.coarse && pixels < surface.coarseBelow) {
            mesh = &meshes.Get(surface.coarse);
        }
        if (surface.material->blend == Blend::Opaque && renderer.tint.a >= 1) {
            // By its far side, so that the wide ground comes after all that stands on it.
            opaque.push_back({mesh, surface.material.get(), model, renderer.tint, middle + radius, farthest, nearest});
        } else {
            blended.push_back({mesh, surface.material.get(), model, renderer.tint, middle, farthest, nearest});
        }
    }
}

void DrawList::Add(const ParticleEffect& effect, const Mat4& pose) {
    if (!effect.HasParticles()) return;
    const EffectSettings& settings = effect.Settings();
    const bool everywhere = settings.emitters.front().space == ParticleSpace::Camera;
    const float distance = everywhere ? 0 : glm::distance(Vec3(pose[3]), view.eye);
    if (distance <= settings.drawDistance) effects.push_back({&effect, pose, distance});
}

} // namespace ribbon::render
