#pragma once

#include "engine/ui/Widgets.h"
#include "game/race/SkillType.h"

namespace ribbon {

/// A row of the kart HUD's column of notices: which rival froze the field or fired a rocket, with its name and
/// avatar. It shows itself, stays `timeHideObject` seconds and leaves, and is then used again.
class ItemNotiInfo : public Widget {
public:
    ItemNotiInfo(Widget& parent, std::string name);

    void Init(const std::string& name, SkillType skill, const std::string& avatar, int indexPos);
    /// The freeze icon for a freeze, the rocket's for a rocket, neither otherwise.
    void SetSkill(SkillType skill);
    bool IsShown() const { return IsActiveInHierarchy(); }

    float timeHideObject = 2.2f; ///< seconds that a notice stays, in real time

private:
    Animator anim{*this, "anim"};
    Text txtName{*this, "txtName"};
    Image imgAvatar{*this, "imgAvatar"};
    Group objFreeze{*this, "objFreeze"};
    Group objRocket{*this, "objRocket"};
    Tween pendingHide;
};

} // namespace ribbon
