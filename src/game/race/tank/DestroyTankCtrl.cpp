/*
 * Runs the player's gun in the tank mode: targets entering the trigger are queued, one at a time
 * becomes the current target, and the gun turns to it and fires a burst. Ammunition is counted in
 * DataModeGameController, and shots come from two pools that are reused through a race. When the
 * current target leaves or is destroyed, the next in the queue is tried; when ammunition is
 * collected, firing at the current one resumes. Init must run before each race, as it empties all
 * this state.
 */
#include "game/race/tank/DestroyTankCtrl.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/cars/CarRender.h"
#include "game/core/AudioManager.h"
#include "game/data/DataModeGameController.h"
#include "game/race/RaceTags.h"
#include "game/race/tank/GunRotate.h"
#include "game/race/tank/TargetDestroy.h"
#include "game/race/tank/Weapon.h"
#include "game/race/tank/WeaponCollect.h"

namespace ribbon {
namespace {

Ref<DestroyTankCtrl> instance;

constexpr float kBarrelSpread = 0.09f; ///< metres to either side of the muzzle's middle
constexpr float kHatchHeight = 0.75f;  ///< metres above the turret's pivot, where rockets leave
const Vec3 kNoTurret{0, 1.6f, 0.5f};   ///< where shots leave a body without a turret, in the car's frame

DataModeGameController& Modes() {
    return DataModeGameController::Instance();
}

TargetDestroy* TargetOf(const Collider& other) {
    if (other.Tag() != RaceTag::TargetDestroy) return nullptr;
    // The collider may sit on a child of the target, so the component is looked for up the tree;
    // the result can still be null.
    return other.GetNode().FindAbove<TargetDestroy>();
}

} // namespace

DestroyTankCtrl::DestroyTankCtrl(Node& node, CarRender& render, GunRotate& gun, Node& posContainer, ShotMaker bullet,
                                 ShotMaker rocket)
    : Component(node),
      render(render),
      gunRotate(gun),
      posContainer(posContainer),
      bullet(std::move(bullet)),
      rocket(std::move(rocket)) {
    instance = *this;
}

DestroyTankCtrl::~DestroyTankCtrl() {
    // If a newer controller has already taken the place, it is left there.
    if (instance.Get() == this) instance = {};
}

DestroyTankCtrl* DestroyTankCtrl::Instance() {
    return instance.Get();
}

void DestroyTankCtrl::Init() {
    Stop();
    // This has to follow Stop, which turns the node off whatever the mode.
    GetNode().SetActive(Modes().modeGame == ModeGame::DestroyTank);
    Modes().ResetCountBullet();
    Modes().ResetCountTargetDestroy();
}

void DestroyTankCtrl::Stop() {
    // Pending shots go first, since one that left later would put a new shot into the emptied
    // container.
    for (Tween& burst : bursts) burst.Stop();
    bursts.clear();
    for (const auto& shot : posContainer.Children()) shot->Destroy();
    // The pools hold plain pointers to the shots just destroyed, so they must be emptied along
    // with the container.
    _listBullet.clear();
    _listRocket.clear();
    queueTarget.clear();
    currentTarget = {};
    gunRotate.ResetRotate();
    GetNode().SetActive(false);
}

void DestroyTankCtrl::OnTriggerEnter(Collider& other) {
    TargetDestroy* target = TargetOf(other);
    if (!target) return;
    // Queued even when it is fired at straight away; OnTargetDestroyed counts on finding it at the
    // head.
    queueTarget.emplace_back(*target);
    PrepareShoot(*target);
}

void DestroyTankCtrl::OnTriggerExit(Collider& other) {
    const TargetDestroy* target = TargetOf(other);
    if (!target) return;
    // Only the target that left drops out of the queue; those behind it are still in the zone.
    std::erase_if(queueTarget, [target](const Ref<TargetDestroy>& waiting) { return waiting.Get() == target; });
    const TargetDestroy* current = currentTarget.Get();
    if (!current || current->Name() != target->Name()) return;
    // Must be cleared before the next target is tried, because PrepareShoot turns every newcomer
    // away while the current target stands.
    currentTarget = {};
    gunRotate.SetNullTargetDestroy(*target);
    CheckTargetDestroyInZone();
}

void DestroyTankCtrl::PrepareShoot(TargetDestroy& target) {
    const TargetDestroy* current = currentTarget.Get();
    // A target that arrives while another is being fought is not lost: OnTriggerEnter has already
    // queued it.
    if ((current && !current->isDestroyed) || target.isDestroyed) return;
    currentTarget = target;
    gunRotate.StartRotate(target);
    Fire(target);
}

void DestroyTankCtrl::Fire(TargetDestroy& target) {
    // The ammunition and the target's count change as the burst is planned, not as each shot leaves.
    const int need = target.RemainingNeed();
    for (int shot = 0; shot < need; ++shot) {
        // With a need of 5 and 3 rounds left, shots 0 to 2 are planned and the fourth pass
        // returns. CollectWeapon calls Fire again for the current target when more rounds come in.
        if (Modes().countBullet <= 0) return;
        target.AddCountBulletReceive();
        Modes().RemoveCountBullet(1);
        const bool isRocket = target.weaponType == WeaponType::Rocket;
        // The target is held by a reference that can turn null, as it may be gone before a delayed
        // shot leaves. That shot is then dropped, though its round stays spent.
        Action leave = [this, isRocket, shot, aim = Ref<TargetDestroy>(target)] {
            TargetDestroy* at = aim.Get();
            if (!at) return;
            isRocket ? ShootRocket(*at) : ShootBullet(*at, shot);
        };
        if (shot == 0) {
            leave();
        } else {
            // Shot 3 waits three intervals from now, not one from shot 2. The handle is kept so
            // that Stop can cancel it.
            bursts.push_back(AfterUnscaled(shotInterval * static_cast<float>(shot), std::move(leave)));
        }
    }
}

void DestroyTankCtrl::ShootBullet(TargetDestroy& target, int shot) {
    Weapon& weapon = FreeShot(_listBullet, bullet);
    const Vec3 from = Barrel(shot);
    weapon.GetNode().SetPosition(from);
    // A reused shot was last somewhere else; without this it could be drawn sweeping from there to
    // the gun.
    weapon.GetNode().SkipInterpolation();
    weapon.Init(target);
    if (Node* gun = gunRotate.TransGun()) PlayEffect("MuzzleFlash", *gun, from);
    AudioManager::Instance().ShootBullet();
}

void DestroyTankCtrl::ShootRocket(TargetDestroy& target) {
    Weapon& weapon = FreeShot(_listRocket, rocket);
    const Vec3 from = Hatch();
    weapon.GetNode().SetPosition(from);
    weapon.GetNode().SkipInterpolation();
    weapon.Init(target);
    if (Node* gun = gunRotate.TransGun()) PlayEffect("RocketLaunch", *gun, from);
    AudioManager::Instance().ShootRocket();
}

// The pool grows only when all its shots are in use. A new one is made under `posContainer`, which
// is where Stop finds the shots to destroy.
Weapon& DestroyTankCtrl::FreeShot(std::vector<Weapon*>& pool, const ShotMaker& maker) {
    for (Weapon* weapon : pool) {
        if (weapon->IsFree()) return *weapon;
    }
    return *pool.emplace_back(&maker(posContainer));
}

void DestroyTankCtrl::CollectWeapon(const WeaponCollect& bulletCollect) {
    // The rounds are added first, since Fire gives up at once when there are none.
    Modes().AddCountBullet(bulletCollect.countBulletReceive);
    CheckTargetWhenHaveWeapon();
}

void DestroyTankCtrl::CheckTargetWhenHaveWeapon() {
    TargetDestroy* current = currentTarget.Get();
    if (current && !current->isDestroyed) Fire(*current);
}

void DestroyTankCtrl::SetTargetDestroyGun(const TargetDestroy& target) {
    gunRotate.SetNullTargetDestroy(target);
}

void DestroyTankCtrl::ClearCurrentTarget(const TargetDestroy& target) {
    // Compared by identity, so a call from any other target changes nothing.
    if (currentTarget.Get() == &target) currentTarget = {};
}

void DestroyTankCtrl::OnTargetDestroyed(const TargetDestroy& target) {
    // A target fired at as it came in is still at the head of the queue; one taken from the queue is not, and the head
    // that stands in its place goes round to the back.
    if (!queueTarget.empty()) {
        Ref<TargetDestroy> head = queueTarget.front();
        queueTarget.pop_front();
        // With A destroyed and the queue at A, B, A is dropped and B comes next. If A had been
        // taken from the queue earlier and B, C remain, B goes behind C, and C comes next. A head
        // that no longer exists is dropped.
        if (head && head->Name() != target.Name()) queueTarget.push_back(head);
    }
    SetTargetDestroyGun(target);
    CheckTargetDestroyInZone();
}

void DestroyTankCtrl::CheckTargetDestroyInZone() {
    if (queueTarget.empty()) return;
    Ref<TargetDestroy> next = queueTarget.front();
    // A target taken here no longer stands in the queue while it is fired at, which is the second
    // case OnTargetDestroyed allows for.
    queueTarget.pop_front();
    if (TargetDestroy* target = next.Get()) PrepareShoot(*target);
}

TargetDestroy* DestroyTankCtrl::CurrentTarget() const {
    return currentTarget.Get();
}

std::vector<const TargetDestroy*> DestroyTankCtrl::QueueTarget() const {
    std::vector<const TargetDestroy*> waiting;
    for (const Ref<TargetDestroy>& target : queueTarget) {
        // Targets that no longer exist are passed over, so the list can be shorter than the queue.
        if (const TargetDestroy* standing = target.Get()) waiting.push_back(standing);
    }
    return waiting;
}

Vec3 DestroyTankCtrl::Barrel(int shot) const {
    const CarBody* body = render.objBody.Get();
    // The offset is turned with the car, so the shot leaves from the same place on it whichever
    // way it faces.
    if (!body || !body->muzzle) return render.GetNode().Position() + render.GetNode().Rotation() * kNoTurret;
    // Even shots from the left barrel, odd ones from the right.
    const float side = shot % 2 == 0 ? -1.f : 1.f;
    // Shot 0 leaves 0.09 metres to the left of the middle and shot 1 as far to the right, along
    // the muzzle's own axis, so the pair turns with the gun.
    return body->muzzle->Position() + body->muzzle->Right() * (side * kBarrelSpread);
}

Vec3 DestroyTankCtrl::Hatch() const {
    const CarBody* body = render.objBody.Get();
    if (!body || !body->turret) return render.GetNode().Position() + render.GetNode().Rotation() * kNoTurret;
    // Measured along the turret's own up direction, so the point stays over the hatch when the car
    // tilts.
    return body->turret->Position() + body->turret->Up() * kHatchHeight;
}

} // namespace ribbon
