/*
 * Swaps the crate for its pickup effect when taken, and sets it out again for a new run.
 */
#include "game/race/tank/WeaponCollect.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/core/AudioManager.h"

namespace ribbon {
namespace {

constexpr float kLeaveAfter = 0.5f; ///< seconds, unscaled, for its burst to play out

} // namespace

void WeaponCollect::Init() {
    // A crate taken just before a restart would otherwise vanish once its half second ran out.
    leave.Stop();
    taken = false;
    objBullet.SetActive(true);
    fxGet.Stop();
    fxGet.Clear();
    collider.SetEnabled(true);
    GetNode().SetActive(true);
}

void WeaponCollect::OnReceive() {
    taken = true;
    AudioManager::Instance().StopSlotBar();
    fxGet.Restart();
    collider.SetEnabled(false);
    objBullet.SetActive(false);
    leave = AfterUnscaled(kLeaveAfter, [this] { GetNode().SetActive(false); });
}

} // namespace ribbon
