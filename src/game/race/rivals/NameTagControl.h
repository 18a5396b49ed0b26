#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

class Camera;
class CarController;
class NameTag;
class UINameTags;

/// A rival's name tag: the name and flag of the profile that it races as, above its car. It stands on its own node,
/// over the car's roof, and puts its tag on the screen where the race camera sees that node, upright against the
/// road and smaller with distance. It is hidden while the car is, on a boss, while the race camera is not the one
/// that fills the window, and while the race's displays are not up.
class NameTagControl : public Component {
public:
    NameTagControl(Node& node, CarController& carController, const UINameTags& tags, NameTag& tag,
                   const Camera& camera);

    /// Shows a profile's flag and name.
    void SetValue(const std::string& name, const std::string& spr);
    /// Whether the car has a tag in this race: a boss has none.
    void SetShown(bool value) { shown = value; }
    bool IsShown() const { return shown; }

    CarController& carController;
    NameTag& tag;

private:
    void LateUpdate() override;
    void OnDisable() override;
    /// Where the tag goes, or nothing when the camera does not see its node.
    bool Place();

    const UINameTags& tags;
    const Camera& camera;
    bool shown = false;
};

} // namespace ribbon
