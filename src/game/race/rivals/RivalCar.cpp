/*
 * Hangs a child node named "NameTag" over a rival car and later finds the tag's control again
 * through that same name, so the two functions must agree on it. The tag starts hidden until
 * ShowNameTag shows it, and a car without that child is left as it is.
 */
#include "game/race/rivals/RivalCar.h"

#include "game/data/DataNameUserManager.h"
#include "game/race/car/CarController.h"
#include "game/race/rivals/EnemyControl.h"
#include "game/race/rivals/NameTagControl.h"
#include "game/race/rivals/UINameTags.h"

namespace ribbon {
namespace {

/// Where a tag stands over the car's middle: metres up, clear of the roof of the tallest body.
constexpr float kTagHeight = 2.3f;

} // namespace

EnemyControl& EquipRival(CarController& car, const CarController& player, UINameTags& tags, const Camera& camera) {
    Node& node = car.GetNode();
    NameTag& tag = tags.itemTag.Add();
    node.AddChild("NameTag", {0, kTagHeight, 0}).Add<NameTagControl>(car, tags, tag, camera);
    return node.Add<EnemyControl>(car, player);
}

void ShowNameTag(CarController& car, bool shown, int indexInfo) {
    NameTagControl* control = nullptr;
    if (Node* node = car.GetNode().FindChild("NameTag")) control = node->Find<NameTagControl>();
    if (!control) return;
    control->SetShown(shown);
    // A hidden tag needs no profile, so `indexInfo` is not looked up and may be out of range here.
    if (!shown) return;
    const PlayerOnlineInformation& profile = DataNameUserManager::Instance().playerOnlineInformation.at(indexInfo);
    control->SetValue(profile.namePlayer, profile.flagSprite);
}

} // namespace ribbon
