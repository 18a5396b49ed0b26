/*
 * Builds a car body from a loaded model: the shell, the shadow, anchors for the wheels, flame
 * effects at the exhausts and, if the model has one, a turret. The model is shared and read-only,
 * so skins and paints go onto the renderers' own surfaces and the plain paint can be copied back
 * from the model. The free functions make separate wheels and neons and fit a wheel to an anchor.
 */
#include "game/cars/CarBody.h"

#include "art/cars/CarModel.h"
#include "art/cars/CarSkin.h"
#include "art/cars/GroundGlow.h"
#include "art/cars/WheelModel.h"
#include "engine/particles/ParticleEffect.h"

namespace ribbon {
namespace {

constexpr Vec3 kCenterOfMass{0, 0.4f, 0};

Node& AddSurface(Node& parent, std::string name, Surface surface) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(std::vector{std::move(surface)}).GetNode();
}

} // namespace

CarBody::CarBody(Node& node, const std::string& path, int level)
    : Component(node),
      centerOfMass(node.AddChild("CenterOfMass", kCenterOfMass)),
      roof(node.AddChild("Roof")),
      shadow(node.AddChild("Shadow")),
      model(art::LoadCarModel(path, level)) {
    // The shell's renderer must be the first in the list: Paint reads the front one, and
    // TakeOffSkin restores it from the shell's surfaces.
    meshRenderers.push_back(&node.AddChild("Shell").Add<MeshRenderer>(model->surfaces));
    // The model is initialized after the roof node, so the node gets its position here.
    roof.SetLocalPosition(model->roof);
    shadow.Add<MeshRenderer>(std::vector{model->shadow});
    for (size_t i = 0; i < wheelTrs.size(); ++i) {
        const art::CarModel::Wheel& wheel = model->wheels[i];
        // The anchors carry no mesh. They record a centre, rotation and scale for FitWheel to
        // apply to a wheel made elsewhere.
        wheelTrs[i] = &node.AddChild("WheelAnchor", wheel.centre, wheel.rotation);
        wheelTrs[i]->SetLocalScale(wheel.scale);
    }
    for (const art::CarModel::Exhaust& exhaust : model->exhausts) {
        Node& pipe = node.AddChild("Exhaust", exhaust.position, LookRotation(exhaust.direction));
        parSmoke.push_back(&AddEffect(pipe, "ExhaustSmoke"));
        parNitro.push_back(&AddEffect(pipe, "NitroFlame"));
        parIncreaseSpeed.push_back(&AddEffect(pipe, "PadFlame"));
    }
    if (model->turret) {
        turret = &node.AddChild("Turret", model->turret->pivot);
        // The turret's renderer goes in last, where TakeOffSkin looks for it with back().
        meshRenderers.push_back(&turret->Add<MeshRenderer>(model->turret->surfaces));
        muzzle = &turret->AddChild("Muzzle", model->turret->muzzle);
    }
}

void CarBody::SetSkin(const std::string& path) {
    if (path.empty()) return;
    for (MeshRenderer* renderer : meshRenderers) {
        // Shell and turret must both have a surface at kPaintSurface, because the index is used
        // unchecked.
        renderer->surfaces[art::CarModel::kPaintSurface].material = art::LoadSkin(path);
    }
}

std::shared_ptr<const Material> CarBody::Paint() const {
    // The shell answers for the whole body; the turret's paint is not looked at.
    return meshRenderers.empty() ? nullptr : meshRenderers.front()->surfaces[art::CarModel::kPaintSurface].material;
}

void CarBody::SetPaint(const std::shared_ptr<const Material>& paint) {
    for (MeshRenderer* renderer : meshRenderers) renderer->surfaces[art::CarModel::kPaintSurface].material = paint;
}

void CarBody::TakeOffSkin() {
    // Shell and turret are restored from separate surfaces, since the model may paint them
    // differently. Without a turret, front() and back() are the same renderer.
    meshRenderers.front()->surfaces[art::CarModel::kPaintSurface] = model->surfaces[art::CarModel::kPaintSurface];
    if (turret) {
        meshRenderers.back()->surfaces[art::CarModel::kPaintSurface] =
            model->turret->surfaces[art::CarModel::kPaintSurface];
    }
}

void CarBody::HideForPhoto() {
    for (ParticleEffect* smoke : parSmoke) smoke->GetNode().SetActive(false);
    for (ParticleEffect* flame : parNitro) flame->GetNode().SetActive(false);
}

const Bounds& CarBody::GetBounds() const {
    return model->bounds;
}

CarBody& AddCarBody(Node& parent, const std::string& path, int level) {
    return parent.AddChild("Body").Add<CarBody>(path, level);
}

Node& AddCarWheel(Node& parent, const std::string& path) {
    return AddSurface(parent, "Wheel", art::LoadWheel(path));
}

Node& AddCarNeon(Node& parent, const std::string& path) {
    return AddSurface(parent, "Neon", art::LoadNeon(path));
}

void ResetPlacement(Node& part) {
    part.SetLocalPosition(Vec3(0));
    part.SetLocalRotation(kNoRotation);
    part.SetLocalScale(Vec3(1));
}

void FitWheel(Node& holder, Node& wheel, const Node& anchor) {
    // Local values are copied unconverted, so the holder's parent and the anchor's parent must
    // share one space. The holder takes the position alone; turn and size go to the wheel, which
    // leaves the holder's own rotation as it was.
    holder.SetLocalPosition(anchor.LocalPosition());
    wheel.SetLocalPosition(Vec3(0));
    wheel.SetLocalRotation(anchor.LocalRotation());
    wheel.SetLocalScale(anchor.LocalScale());
}

} // namespace ribbon
