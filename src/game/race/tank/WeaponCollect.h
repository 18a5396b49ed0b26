#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

class Collider;
class ParticleEffect;

/// A crate of ammunition on the tank track. The player's car takes it by driving through it; it then bursts and is
/// gone for the rest of the run.
class WeaponCollect : public Component {
public:
    /// `objBullet` is the crate that shows; `fxGet` plays when it is taken.
    WeaponCollect(Node& node, Collider& collider, Node& objBullet, ParticleEffect& fxGet)
        : Component(node), collider(collider), objBullet(objBullet), fxGet(fxGet) {}

    /// There again, for a new run.
    void Init();
    /// The player's car has driven through it.
    void OnReceive();
    bool IsTaken() const { return taken; }

    int countBulletReceive = 6; ///< shots of ammunition in it

private:
    Collider& collider;
    Node& objBullet;
    ParticleEffect& fxGet;
    Tween leave;
    bool taken = false;
};

} // namespace ribbon
