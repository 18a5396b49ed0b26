#include "game/race/hazards/BulletPlane.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/race/RaceTags.h"

namespace ribbon {
namespace {

constexpr float kTrailAfter = 0.005f; ///< seconds, unscaled: the trail must not streak from where the shot last was
constexpr float kBurstSeconds = 1;    ///< of game time that a burst shot waits before it is free again

} // namespace

void BulletPlane::Fire(Vec3 direction) {
    GetNode().SetActive(true);
    objWeapon.SetActive(true);
    rb.SetEnabled(true);
    rb.Teleport(GetNode().Position(), GetNode().Rotation());
    if (parTrail) {
        parTrail->SetActive(false);
        AfterUnscaled(kTrailAfter, [this] { parTrail->SetActive(true); });
    }
    rb.SetVelocity(direction * speed);
    disableRoutine.Stop();
    disableRoutine = After(lifeTime, [this] { SwitchOff(); });
}

void BulletPlane::OnCollisionEnter(const Collision& collision) {
    const std::string& tag = collision.other.Tag();
    if (tag != RaceTag::Player && tag != RaceTag::Road) return;
    disableRoutine.Stop();
    disableRoutine = After(kBurstSeconds, [this] { SwitchOff(); });
    rb.SetVelocity(Vec3(0));
    rb.SetAngularVelocity(Vec3(0));
    if (parTrail) parTrail->SetActive(false);
    objWeapon.SetActive(false);
    if (parExplosion) parExplosion->Restart();
}

void BulletPlane::SwitchOff() {
    rb.SetVelocity(Vec3(0));
    rb.SetAngularVelocity(Vec3(0));
    GetNode().SetActive(false);
}

} // namespace ribbon
