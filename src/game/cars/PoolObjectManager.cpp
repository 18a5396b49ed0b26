/*
 * Lends out hit effects that return themselves: an effect that stops switches its node off, which
 * marks it free for the next hit.
 */
#include "game/cars/PoolObjectManager.h"

#include "engine/particles/ParticleEffect.h"

namespace ribbon {

Node& PoolObjectManager::PoolObjHit(Node& trs) {
    for (const Ref<Node>& hit : listObjHit) {
        if (!hit || hit->IsActive()) continue;
        hit->SetActive(true);
        return *hit;
    }
    ParticleEffect& effect = AddEffect(trs, "Hit");
    Node& hit = effect.GetNode();
    effect.playsOnEnable = true;
    effect.stopped.Connect(hit, [&hit] { hit.SetActive(false); });
    // The first run is started by hand; later ones start when the node is switched on.
    effect.Play();
    return *listObjHit.emplace_back(hit);
}

} // namespace ribbon
