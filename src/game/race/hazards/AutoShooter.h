#pragma once

#include <functional>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

namespace ribbon {

class BulletPlane;
class ParticleEffect;

/// A two-barrelled turret that, while it is firing, sends a volley of straight shots down its two lines at a steady
/// interval. Shots come from a pool: one that has been switched off is used again, so a long race makes no more of
/// them than fly at once.
class AutoShooter : public Component, public ContactListener {
public:
    /// Makes a new shot under the given parent, switched off.
    using BulletMaker = std::function<BulletPlane&(Node& parent)>;

    AutoShooter(Node& node, Node& posContainer, BulletMaker bullet, Node& posSpawnLeft, Node& posSpawnRight)
        : Component(node),
          posContainer(posContainer),
          bullet(std::move(bullet)),
          posSpawnLeft(posSpawnLeft),
          posSpawnRight(posSpawnRight) {}

    float fireInterval = 0.1f; ///< seconds of game time between volleys
    double nextFireTime = 0;   ///< on the game clock
    bool isFiring = false;
    ParticleEffect* parFireLeft = nullptr;
    ParticleEffect* parFireRight = nullptr;
    std::function<void()> onVolley; ///< for its sound

    void SetShoot(bool isShoot) { isFiring = isShoot; }
    const std::vector<BulletPlane*>& Pool() const { return _listBullet; }

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Volley();
    BulletPlane& FreeBullet();
    void Shoot(Node& barrel, ParticleEffect* flash);

    Node& posContainer;
    BulletMaker bullet;
    Node& posSpawnLeft;
    Node& posSpawnRight;
    std::vector<BulletPlane*> _listBullet;
};

} // namespace ribbon
