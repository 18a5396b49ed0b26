#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// One rival's tag: its flag and its name. Its `x` and `y` say where its foot stands, as shares of the view's width
/// from the left and of its height from the top, and its `depth` how many metres ahead of the camera.
class NameTag : public Group {
public:
    using Group::Group;

    Image sprFlag{*this, "sprFlag"};
    Text txt{*this, "txt"};
};

/// What floats over the race on its cars: the rivals' name tags, and the count of shields on the player's bubble. They
/// take no touch: the race is steered through them. The tags are placed by the rivals' `NameTagControl` and the count
/// by the bubble's `ShieldCountTag`. They belong to the race's displays and show only while those do: never over home
/// or a menu in front of the race that waits behind it.
class UINameTags : public Screen {
public:
    UINameTags();

    /// Whether the race's displays are up; unset, they always are.
    std::function<bool()> isHudShown;
    bool IsHudShown() const { return !isHudShown || isHudShown(); }

    List<NameTag> itemTag{*this, "itemTag"};
    /// Where its foot stands is in `x` and `y`, as for a tag.
    Group objTextShield{*this, "objTextShield"};
    Text txtShield{objTextShield, "txtShield"};
};

} // namespace ribbon
