/*
 * Passes the effect's stopped signal on to OnAttackDone, which closes the loop that makes a flame
 * burst again.
 */
#include "game/race/hazards/CallBackParticle.h"

#include "engine/particles/ParticleEffect.h"
#include "game/race/hazards/FireAttack.h"

namespace ribbon {

CallBackParticle::CallBackParticle(Node& node, FireAttack& fireAttack) : Component(node), fireAttack(fireAttack) {
    // The effect must already be there when this is made.
    GetNode().Find<ParticleEffect>()->stopped.Connect(*this, [this] { this->fireAttack.OnAttackDone(); });
}

} // namespace ribbon
