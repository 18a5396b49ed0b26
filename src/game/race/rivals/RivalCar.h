#pragma once

namespace ribbon {

class Camera;
class CarController;
class EnemyControl;
class UINameTags;

/// Makes a race car a rival: a driver beside its controller, and a name tag over its roof that the tags' screen
/// shows as the race camera sees it. The car's set-up then shows the tag through `ShowNameTag`.
EnemyControl& EquipRival(CarController& car, const CarController& player, UINameTags& tags, const Camera& camera);

/// Shows a rival's tag with the name and flag of that race profile, or hides it. Throws for a profile that is not.
void ShowNameTag(CarController& car, bool shown, int indexInfo);

} // namespace ribbon
