#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace ribbon {

class Camera;
class CarController;
class Text;
class UINameTags;

/// The count of the player's shields, floating on its bubble, so that a player sees how many hits are left where the
/// hits land. It stands on a node at the top of the bubble and is seen only while the bubble is up, the race's
/// displays are, and the race camera fills the window; the bubble says when it wants it hidden even then.
class ShieldCountTag : public Component {
public:
    ShieldCountTag(Node& node, const CarController& car, UINameTags& tags, const Camera& camera);

    void SetNumber(int count);
    /// Whether the bubble wants its count seen; it does not when it only covers a nitro or a respawn.
    void SetShown(bool value) { shown = value; }
    bool IsShown() const { return shown; }

private:
    void LateUpdate() override;
    void OnDisable() override;
    bool Place();

    const CarController& car;
    const UINameTags& tags;
    const Camera& camera;
    Group& objTextShield;
    Text& txtShield;
    bool shown = true;
};

/// Puts the count on the player's bubble, over the layer of the rivals' tags.
void AddShieldCount(CarController& player, UINameTags& tags, const Camera& camera);

} // namespace ribbon
