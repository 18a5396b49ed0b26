/*
 * Turns a firing flag into timed volleys: Update watches the game clock, and each volley takes one
 * shot per barrel from a pool that grows only when no shot in it is free.
 */
#include "game/race/hazards/AutoShooter.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/time/FrameClock.h"
#include "game/race/RaceTags.h"
#include "game/race/hazards/BulletPlane.h"

namespace ribbon {

void AutoShooter::Update() {
    if (!isFiring || Clock().Now() < nextFireTime) return;
    Volley();
    // Counted from now, not from the time that was due, so a long frame gives one late volley and
    // no burst to catch up.
    nextFireTime = Clock().Now() + fireInterval;
}

void AutoShooter::OnTriggerEnter(Collider& other) {
    if (other.Tag() == RaceTag::ActiveAnim) isFiring = !isFiring;
}

void AutoShooter::Volley() {
    Shoot(posSpawnLeft, parFireLeft);
    Shoot(posSpawnRight, parFireRight);
    if (onVolley) onVolley();
}

BulletPlane& AutoShooter::FreeBullet() {
    for (BulletPlane* shot : _listBullet) {
        if (shot->IsFree()) return *shot;
    }
    return *_listBullet.emplace_back(&bullet(posContainer));
}

void AutoShooter::Shoot(Node& barrel, ParticleEffect* flash) {
    BulletPlane& shot = FreeBullet();
    // Posed before Fire, which teleports the body to wherever the node stands.
    shot.GetNode().SetPose(barrel.Position(), barrel.Rotation());
    shot.Fire(barrel.Forward());
    if (flash) flash->Restart();
}

} // namespace ribbon
