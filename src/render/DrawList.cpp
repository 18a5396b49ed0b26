#include "render/DrawList.h"

#include "engine/graphics/Stage.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Node.h"
#include "render/OcclusionMap.h"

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
    Cull();
    Join(opaque, true);
    Join(blended, false);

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
        if (child->IsActive() && !child->Find<Stage>())
            Visit(*child, model * child->LocalDrawMatrix(view.stepFraction));
    }
}

void DrawList::Cull() {
    if (occluders.empty()) return;
    OcclusionMap map(view);
    for (const PlacedOccluders& placed : occluders) map.Add(*placed.occluders, placed.model);
    const auto hidden = [&](const DrawItem& item) { return map.Hides(item.bounds, item.model); };
    std::erase_if(opaque, hidden);
    std::erase_if(blended, hidden);
}

void DrawList::Join(std::vector<DrawItem>& items, bool nearestFirst) {
    if (items.empty()) return;
    size_t kept = 0;
    for (size_t i = 1; i < items.size(); ++i) {
        DrawItem& last = items[kept];
        const DrawItem& next = items[i];
        if (next.mesh == last.mesh && next.first == last.first + last.count && next.material == last.material &&
            next.model == last.model && next.tint == last.tint) {
            last.count += next.count;
            last.distance =
                nearestFirst ? std::min(last.distance, next.distance) : std::max(last.distance, next.distance);
            last.nearest = std::min(last.nearest, next.nearest);
            last.farthest = std::max(last.farthest, next.farthest);
            last.bounds.Include(next.bounds.min);
            last.bounds.Include(next.bounds.max);
        } else {
            items[++kept] = next;
        }
    }
    items.resize(kept + 1);
}

void DrawList::Add(const MeshRenderer& renderer, Mat4 model) {
    if (renderer.tint.a <= 0) return;
    if (renderer.facesCamera) {
        for (int i = 0; i < 3; ++i) model[i] = Vec4(view.axes[i] * glm::length(Vec3(model[i])), 0);
    }
    // Its solids hide what is behind them only where all that holds them is drawn: a surface that is out of view or
    // too small to draw holds none that is in view.
    bool solid = renderer.occluders && renderer.tint.a >= 1;
    for (const Surface& surface : renderer.surfaces) {
        if (!surface.mesh || !surface.material) continue;
        const GpuMesh& mesh = meshes.Get(surface.mesh);
        if (surface.mesh->ranges.empty()) {
            const MeshRange whole{.count = uint32_t(mesh.TriangleCount() * 3), .bounds = mesh.GetBounds()};
            solid &= Add(renderer, surface, model, mesh, whole) != Fate::OutOfReach;
            continue;
        }
        for (const MeshRange& range : surface.mesh->ranges)
            solid &= Add(renderer, surface, model, mesh, range) != Fate::OutOfReach;
    }
    if (solid) occluders.push_back({renderer.occluders.get(), model});
}

DrawList::Fate DrawList::Add(const MeshRenderer& renderer, const Surface& surface, const Mat4& model,
                             const GpuMesh& mesh, const MeshRange& range) {
    const Bounds& box = range.bounds;
    if (box.IsEmpty() || !view.Sees(box, model)) return Fate::Unseen;
    const float nearest = DistanceTo(box, model, view.eye);
    if (nearest > renderer.drawDistance || nearest < renderer.drawFrom) return Fate::OutOfReach;

    const float middle = glm::distance(TransformPoint(model, box.Center()), view.eye);
    const float farthest = middle + glm::length(HalfReach(box, model));
    const float radius = glm::length(glm::mat3(model) * box.Size()) * 0.5f;
    const float pixels = view.PixelsAcross(radius, middle);
    if (pixels < kFewestPixels) return Fate::Unseen;
    DrawItem item{.mesh = &mesh,
                  .material = surface.material.get(),
                  .model = model,
                  .tint = renderer.tint,
                  .distance = middle,
                  .farthest = farthest,
                  .nearest = nearest,
                  .bounds = box,
                  .first = range.first,
                  .count = range.count};
    // The coarser stand-ins are of a mesh drawn whole.
    const std::shared_ptr<const Mesh>* standIn = nullptr;
    if (surface.coarsest && pixels < surface.coarsestBelow) {
        standIn = &surface.coarsest;
    } else if (surface.coarse && pixels < surface.coarseBelow) {
        standIn = &surface.coarse;
    }
    if (standIn && surface.mesh->ranges.empty()) {
        item.mesh = &meshes.Get(*standIn);
        item.count = uint32_t(item.mesh->TriangleCount() * 3);
    }
    if (surface.material->blend == Blend::Opaque && renderer.tint.a >= 1) {
        // By its far side, so that the wide ground comes after all that stands on it.
        item.distance = middle + radius;
        opaque.push_back(item);
    } else {
        blended.push_back(item);
    }
    return Fate::Drawn;
}

void DrawList::Add(const ParticleEffect& effect, const Mat4& pose) {
    if (!effect.HasParticles()) return;
    const EffectSettings& settings = effect.Settings();
    const bool everywhere = settings.emitters.front().space == ParticleSpace::Camera;
    const float distance = everywhere ? 0 : glm::distance(Vec3(pose[3]), view.eye);
    if (distance <= settings.drawDistance) effects.push_back({&effect, pose, distance});
}

} // namespace ribbon::render
