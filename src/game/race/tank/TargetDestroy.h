#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"
#include "game/race/tank/WeaponType.h"

namespace ribbon {

class Collider;

/// One target beside the tank track: a post, a drone or a bunker that the tank's turret fires at once it comes into
/// the turret's zone. It counts the shots fired at it apart from the hits that arrive, so that the turret never fires
/// more than a target needs, and falls apart on the last hit. To a car it is a wall. Targets are told apart by their
/// names, which are unique on a track.
class TargetDestroy : public Component, public ContactListener {
public:
    /// `intact` and `wreck` are its two looks; `posTarget` is where shots aim.
    TargetDestroy(Node& node, Collider& collider, Node& intact, Node& wreck, Node& posTarget);

    /// Standing again, whole, for a new run.
    void Init();
    /// The last hit has arrived: it falls apart, counts for the run and lets the turret go on to the next target.
    void Destroy();
    /// The end of its fall: it is gone.
    void OnDestroyDone();
    /// One more shot has been fired at it.
    void AddCountBulletReceive() { ++countBulletReceiveLogic; }
    /// The shots it still needs, beyond those already fired at it.
    int RemainingNeed() const { return numberBulletNeed - countBulletReceiveLogic; }

    Vec3 PosTarget() const { return posTarget.Position(); }
    const std::string& Name() const { return GetNode().name; }

    WeaponType weaponType = WeaponType::Bullet;
    int numberBulletNeed = 4;        ///< hits that wreck it
    int countBulletReceiveLogic = 0; ///< shots fired at it so far
    int countBulletReceivePhysic = 0;
    bool isDestroyed = false;
    std::vector<Node*> parExplosion; ///< switched on as it falls apart

private:
    void OnCollisionEnter(const Collision& collision) override;

    Collider& collider;
    Node& intact;
    Node& wreck;
    Node& posTarget;
    Tween fall;
};

} // namespace ribbon
