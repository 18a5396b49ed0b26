#include "game/race/tank/Weapon.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/race/RaceTags.h"
#include "game/race/tank/TargetDestroy.h"

namespace ribbon {
namespace {

constexpr float kTrailAfter = 0.005f; ///< seconds, unscaled: the trail must not streak from where the shot last was
constexpr float kFreeAfter = 0.2f;    ///< seconds, unscaled, that a burst shot waits before it is free again
constexpr float kTooNear = 0.00001f;  ///< metres within which it keeps the way it faces

} // namespace

void Weapon::Init(TargetDestroy& target) {
    _target = target;
    _isFollowTarget = true;
    switchOff.Stop();
    const Vec3 toward = target.PosTarget() - GetNode().Position();
    if (glm::length(toward) >= kTooNear) GetNode().SetRotation(LookRotation(toward));
    GetNode().SetActive(true);
    objWeapon.SetActive(true);
    rb.SetEnabled(true);
    rb.Teleport(GetNode().Position(), GetNode().Rotation());
    rb.SetVelocity(Normalized(toward, GetNode().Forward()) * curSpeed);
    if (parTrail) {
        parTrail->SetActive(false);
        trailOn = AfterUnscaled(kTrailAfter, [this] { parTrail->SetActive(true); });
    }
}

void Weapon::FixedUpdate() {
    if (!_isFollowTarget) return;
    // The track that held its target may have been replaced, or the target wrecked by the shots before it.
    TargetDestroy* target = _target.Get();
    if (!target || target->isDestroyed || !target->GetNode().IsActiveInHierarchy()) return SwitchOff();
    const Vec3 toward = target->PosTarget() - GetNode().Position();
    if (glm::length(toward) < kTooNear) return;
    const Vec3 direction = glm::normalize(toward);
    rb.SetVelocity(direction * curSpeed);
    GetNode().SetRotation(LookRotation(direction));
}

void Weapon::OnCollisionEnter(const Collision& collision) {
    if (!_isFollowTarget || collision.other.Tag() != RaceTag::TargetDestroy) return;
    Burst();
}

void Weapon::Burst() {
    if (parTrail) parTrail->SetActive(false);
    _target = {};
    objWeapon.SetActive(false);
    _isFollowTarget = false;
    rb.SetVelocity(Vec3(0));
    parExplosion.Restart();
    switchOff = AfterUnscaled(kFreeAfter, [this] { SwitchOff(); });
}

void Weapon::SwitchOff() {
    _isFollowTarget = false;
    _target = {};
    trailOn.Stop();
    switchOff.Stop();
    rb.SetVelocity(Vec3(0));
    GetNode().SetActive(false);
}

} // namespace ribbon
