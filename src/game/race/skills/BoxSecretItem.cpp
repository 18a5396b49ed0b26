#include "game/race/skills/BoxSecretItem.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/data/DataModeGameController.h"

namespace ribbon {
namespace {

constexpr float kBackAfter = 0.3f; ///< seconds

} // namespace

void BoxSecretItem::OnUse() {
    boxCollider.SetEnabled(false);
    objBox.SetActive(false);
    fxExplosion.Restart();
    fxStart.Play();
    After(kBackAfter, [this] { Reactive(); });
}

void BoxSecretItem::Reactive() {
    boxCollider.SetEnabled(true);
    objBox.SetActive(true);
}

SkillType BoxSecretItem::GetSkill() const {
    // A track raced outside the game, by the tools and the tests, draws by the game's own odds.
    static const std::vector<ItemRandom<SkillType>> kAlone = DataModeGameController::DefaultItemRandoms();
    const DataModeGameController* modes = DataModeGameController::Find();
    const auto* drawn = PickWeighted(modes ? modes->itemRandoms : kAlone);
    if (!drawn) throw std::logic_error("an item box needs odds for its skills");
    return drawn->item;
}

} // namespace ribbon
