#pragma once

#include <deque>
#include <functional>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

namespace ribbon {

class CarRender;
class GunRotate;
class TargetDestroy;
class Weapon;
class WeaponCollect;

/// The tank's turret, which aims and fires by itself. Targets that come into its zone, a box that reaches well ahead
/// of the car and to both sides of the road, wait in a queue and are fired at one at a time, each with exactly the
/// shots it still needs, as far as the ammunition goes. A pickup refills the ammunition and finishes the target whose
/// burst it cut short. It works only in the tank mode; its node is switched off otherwise.
///
/// The ammunition and the count of wrecked targets are those of the special-mode state, which announces each change.
class DestroyTankCtrl : public Component, public ContactListener {
public:
    /// A new projectile under `parent`, hidden.
    using ShotMaker = std::function<Weapon&(Node& parent)>;

    /// `node` carries the zone's trigger and rides on the car that `render` dresses; `gun` turns its turret; shots are
    /// made under `posContainer`, which stands in the world.
    DestroyTankCtrl(Node& node, CarRender& render, GunRotate& gun, Node& posContainer, ShotMaker bullet,
                    ShotMaker rocket);
    ~DestroyTankCtrl() override;

    /// The turret of the tank, while there is one.
    static DestroyTankCtrl* Instance();

    /// Ready for a new run: no shots, no queue, the gun facing ahead, nothing in hand; on only in the tank mode.
    void Init();
    /// Done: it stops firing, forgets its targets and is switched off. The counts stay as the run left them.
    void Stop();
    /// A pickup was taken: its ammunition, and the rest of the current target's need.
    void CollectWeapon(const WeaponCollect& bulletCollect);
    /// The gun stops aiming at `target`.
    void SetTargetDestroyGun(const TargetDestroy& target);

    // What a target tells the turret as it is wrecked
    void ClearCurrentTarget(const TargetDestroy& target);
    void OnTargetDestroyed(const TargetDestroy& target);

    TargetDestroy* CurrentTarget() const;
    /// The targets waiting in the zone, first come first.
    std::vector<const TargetDestroy*> QueueTarget() const;
    const std::vector<Weapon*>& Bullets() const { return _listBullet; }
    const std::vector<Weapon*>& Rockets() const { return _listRocket; }

    float shotInterval = 0.1f; ///< seconds, unscaled, between two shots of one burst

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PrepareShoot(TargetDestroy& target);
    /// Fires as much of the target's remaining need as the ammunition allows.
    void Fire(TargetDestroy& target);
    void ShootBullet(TargetDestroy& target, int shot);
    void ShootRocket(TargetDestroy& target);
    Weapon& FreeShot(std::vector<Weapon*>& pool, const ShotMaker& maker);
    /// Takes the next waiting target, if any.
    void CheckTargetDestroyInZone();
    void CheckTargetWhenHaveWeapon();
    /// Where the shots leave from: the muzzle and roof of the turret, or the car itself for a body without one.
    Vec3 Barrel(int shot) const;
    Vec3 Hatch() const;

    CarRender& render;
    GunRotate& gunRotate;
    Node& posContainer;
    ShotMaker bullet;
    ShotMaker rocket;
    std::vector<Weapon*> _listBullet;
    std::vector<Weapon*> _listRocket;
    std::deque<Ref<TargetDestroy>> queueTarget;
    Ref<TargetDestroy> currentTarget;
    std::vector<Tween> bursts;
};

/// The turret, switched off, on the car at `carNode` that `render` dresses; its shots fly under `world`.
DestroyTankCtrl& AddTankTurret(Node& carNode, CarRender& render, Node& world);

} // namespace ribbon
