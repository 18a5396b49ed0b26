#pragma once

#include "engine/ui/Widgets.h"
#include "game/race/SkillType.h"

namespace ribbon {

/// One of the kart HUD's two skill slots: it holds a skill that the player's car took from an item box, shows its
/// icon, and fires it when tapped.
class ItemSkill : public Widget {
public:
    ItemSkill(Widget& parent, std::string name);

    /// The slot takes the skill.
    void Init(SkillType skill);
    /// Shows the icon of that skill, growing in; a negative index shows none.
    void SetImageSkill(int index);
    /// Empties the slot, as it is when first shown.
    void Clear();
    SkillType Skill() const { return _skill; }

    bool HasSkill = false;

private:
    void OnClickSkill();

    Button btnSkill{*this, "btnSkill", [this] { OnClickSkill(); }};
    List<Widget> listImgSkill; ///< one icon for each skill, by its number
    SkillType _skill = SkillType::nitro;
    Tween _tweenHide;
    Tween _tweenIcon;
};

} // namespace ribbon
