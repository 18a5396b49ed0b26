#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace ribbon {

class ParticleEffect;
namespace art {
struct CarModel;
}

/// The body of one car at one transform level, with the places where its wheels, flames and gun belong. Its origin is
/// on the ground under its middle.
class CarBody : public Component {
public:
    /// `path` is the resource path of a car shape.
    CarBody(Node& node, const std::string& path, int level);

    /// Paints it in the skin at a resource path. Without a path it keeps its paint.
    void SetSkin(const std::string& path);
    /// The paint that it wears now, and a paint of its own in place of it.
    std::shared_ptr<const Material> Paint() const;
    void SetPaint(const std::shared_ptr<const Material>& paint);
    /// Back to its model's plain paint, for a body that waits in a pool: a skin is some 800 KiB.
    void TakeOffSkin();
    /// Switches off what would spoil a still picture.
    void HideForPhoto();

    /// Of the whole car, wheels included, in its own space.
    const Bounds& GetBounds() const;

    Node& centerOfMass;
    Node& roof;
    Node& shadow; ///< switch it off while the car is in the air
    /// Front left, front right, rear left, rear right: each wheel's centre, so that its height is the wheel's radius.
    std::array<Node*, 4> wheelTrs{};
    /// One of each at every exhaust, none playing yet.
    std::vector<ParticleEffect*> parSmoke;
    std::vector<ParticleEffect*> parNitro;
    std::vector<ParticleEffect*> parIncreaseSpeed;
    Node* turret = nullptr; ///< of the tank only: turns about y
    Node* muzzle = nullptr; ///< of the tank only: shots leave along its z

private:
    std::shared_ptr<const art::CarModel> model;
    std::vector<MeshRenderer*> meshRenderers;
};

/// A new body, wheel or neon from the art at a resource path, on a child of `parent`.
CarBody& AddCarBody(Node& parent, const std::string& path, int level);
Node& AddCarWheel(Node& parent, const std::string& path);
Node& AddCarNeon(Node& parent, const std::string& path);

/// Puts a part at its parent's origin, unturned and at full size.
void ResetPlacement(Node& part);
/// Moves a holder to a wheel anchor, and turns and sizes the wheel below it to suit.
void FitWheel(Node& holder, Node& wheel, const Node& anchor);

} // namespace ribbon
