/*
 * Fires on a repeating timer: Start shoots at once, and Cycle queues itself again after
 * timeInterval. Each enabled muzzle that has a node gets its own bullet, while onShot runs once a
 * round however many fired.
 */
#include "game/race/hazards/ShootInterval.h"

#include "engine/animation/NodeAnimator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/RigidBody.h"

namespace ribbon {

void ShootInterval::OnShootDone() {
    animator.Play("Idle");
}

void ShootInterval::Start() {
    animator.Play("Idle");
    Cycle();
}

void ShootInterval::Cycle() {
    Shoot();
    AfterUnscaled(timeInterval, [this] { Cycle(); });
}

void ShootInterval::Shoot() {
    animator.Play("Shoot");
    if (isShootPos && posShoot) ShootFrom(*posShoot, 0);
    if (isShootPos1 && posShoot1) ShootFrom(*posShoot1, 1);
    if (onShot) onShot();
}

void ShootInterval::ShootFrom(Node& muzzle, size_t flash) {
    RigidBody& shot = bullet(GetNode());
    // The shot is made under the gun's node, so it has to be moved to the muzzle before it is
    // pushed.
    shot.Teleport(muzzle.Position(), muzzle.Rotation());
    shot.AddImpulse(muzzle.Forward() * force);
    // Flashes are optional: a short list or a null entry is skipped.
    if (flash < listPar.size() && listPar[flash]) listPar[flash]->Restart();
}

} // namespace ribbon
