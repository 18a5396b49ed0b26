#pragma once

#include "engine/scene/Component.h"
#include "game/race/SkillType.h"

namespace ribbon {

class Collider;
class ParticleEffect;

/// An item box of the kart mode. Every car breaks it, and it is back 0.3 s of game time later; what it holds is drawn
/// by the odds of the special modes.
class BoxSecretItem : public Component {
public:
    BoxSecretItem(Node& node, Collider& boxCollider, Node& objBox, ParticleEffect& fxExplosion, ParticleEffect& fxStart)
        : Component(node), boxCollider(boxCollider), objBox(objBox), fxExplosion(fxExplosion), fxStart(fxStart) {}

    /// A car has broken it.
    void OnUse();
    void Reactive();
    SkillType GetSkill() const;

    Collider& boxCollider;
    Node& objBox;
    ParticleEffect& fxExplosion; ///< it breaks
    ParticleEffect& fxStart;     ///< it is taken
};

} // namespace ribbon
