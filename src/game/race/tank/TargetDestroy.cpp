/*
 * Counts the hits that arrive and, at the last one needed, trades the standing look for a sinking
 * wreck. The turret is told twice, before the state changes and once the fall has begun. The end
 * of the fall switches the node off, and Init restores it all for another run.
 */
#include "game/race/tank/TargetDestroy.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/core/AudioManager.h"
#include "game/data/DataModeGameController.h"
#include "game/race/tank/DestroyTankCtrl.h"

namespace ribbon {
namespace {

constexpr const char* kShotTag = "Bullet";
constexpr float kFallSeconds = 1.4f; ///< of game time, from the last hit until it is gone
constexpr float kSink = 0.35f;       ///< of its height that the wreck settles into the ground

} // namespace

TargetDestroy::TargetDestroy(Node& node, Collider& collider, Node& intact, Node& wreck, Node& posTarget)
    : Component(node), collider(collider), intact(intact), wreck(wreck), posTarget(posTarget) {}

void TargetDestroy::Init() {
    // Stopped first, or a fall still under way would switch the node off in the new run.
    fall.Stop();
    isDestroyed = false;
    intact.SetActive(true);
    wreck.SetActive(false);
    wreck.SetLocalPosition(Vec3(0));
    wreck.SetLocalScale(Vec3(1));
    GetNode().SetActive(true);
    collider.SetEnabled(true);
    for (Node* effect : parExplosion) effect->SetActive(false);
    countBulletReceiveLogic = countBulletReceivePhysic = 0;
}

void TargetDestroy::OnCollisionEnter(const Collision& collision) {
    if (isDestroyed || collision.other.Tag() != kShotTag) return;
    // With a need of 4 the fourth hit wrecks it; later ones are turned away above.
    if (++countBulletReceivePhysic == numberBulletNeed) Destroy();
}

void TargetDestroy::Destroy() {
    DestroyTankCtrl* turret = DestroyTankCtrl::Instance();
    if (turret) turret->ClearCurrentTarget(*this);
    isDestroyed = true;
    intact.SetActive(false);
    wreck.SetActive(true);
    collider.SetEnabled(false);
    AudioManager::Instance().Explosion();
    DataModeGameController::Instance().AddCountTargetDestroy(1);
    // It slumps and settles, smoking, while its blast plays out.
    const float height = std::max(1.f, PosTarget().y - GetNode().Position().y) * 2;
    // The aim point is taken as half the height: 1.5 m up makes 3 m, so the wreck sinks 1.05 m.
    // The squash ends sooner, after 0.56 s.
    fall = Animate(MoveTo(wreck, {0, -kSink * height, 0}, kFallSeconds, Ease::InQuad))
               .With(ScaleTo(wreck, {1.1f, 0.55f, 1.1f}, kFallSeconds * 0.4f, Ease::OutBack))
               .OnComplete([this] { OnDestroyDone(); });
    for (Node* effect : parExplosion) {
        effect->SetActive(true);
        for (ParticleEffect* played : effect->FindAll<ParticleEffect>()) played->Restart();
    }
    if (turret) turret->OnTargetDestroyed(*this);
}

void TargetDestroy::OnDestroyDone() {
    GetNode().SetActive(false);
}

} // namespace ribbon
