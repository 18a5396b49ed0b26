#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace ribbon {

class NodeAnimator;
class ParticleEffect;
class RigidBody;

/// A gun that throws a heavy shot from one or both of its muzzles every few seconds: a cannon, a dart wall, a pumpkin
/// launcher. Each shot is a new body pushed out along its muzzle; it removes itself in its own time.
class ShootInterval : public Component {
public:
    /// Makes a new shot under the given parent, at rest.
    using BulletMaker = std::function<RigidBody&(Node& parent)>;

    ShootInterval(Node& node, BulletMaker bullet, NodeAnimator& animator)
        : Component(node), bullet(std::move(bullet)), animator(animator) {}

    float timeInterval = 2; ///< seconds, unscaled, between shots
    Node* posShoot = nullptr;
    Node* posShoot1 = nullptr;
    bool isShootPos = true;
    bool isShootPos1 = false;
    float force = 0;                      ///< newton seconds along the muzzle
    std::vector<ParticleEffect*> listPar; ///< the flash of each muzzle, in the same order
    std::function<void()> onShot;         ///< for its sound

    /// The end of the animator's "Shoot".
    void OnShootDone();

private:
    void Start() override;
    void Cycle();
    void Shoot();
    void ShootFrom(Node& muzzle, size_t flash);

    BulletMaker bullet;
    NodeAnimator& animator;
};

} // namespace ribbon
