#pragma once

#include <span>

#include "game/raceflow/kart/ItemNotiInfo.h"
#include "game/raceflow/kart/ItemSkill.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The kart race's own HUD, over the race HUD: two slots for the skills that the player's car takes from item boxes,
/// which a tap fires; three banners, for a skill taken, a skill used and a skill suffered; and a column of notices of
/// the rivals that froze the field or fired a rocket. It only shows and passes on: a tapped skill goes to the race
/// manager, which applies it to the player's car.
class UISuperKart : public AnimatedScreen {
public:
    UISuperKart();

    /// Shows the kart HUD with both slots empty, or hides it; the banners start hidden.
    void SetActive(bool isActive);
    /// The player's car took a skill: the banner, and the first empty slot, if there is one.
    void InitSkill(SkillType skill);
    void ReceiveSkill(SkillType skill);
    void UseSkill(SkillType skill);
    void AttackedSkill(SkillType skill);
    /// A freeze notice for each of the first five of these rivals' profiles.
    void InitNotiFreeze(std::span<const int> listInfoEnemy);
    /// A rocket notice for the rival of that profile.
    void InitNotiRocket(int indexInfo);

    static std::string GetNameSkill(SkillType skill);

    ItemSkill Skill_1{*this, "Skill_1"};
    ItemSkill Skill_2{*this, "Skill_2"};

private:
    /// One of the three banners, with its icons by skill and its pending hide.
    struct Banner {
        Banner(Widget& parent, std::string name);
        /// Shows it with the icon of that skill and its caption.
        void Play(SkillType skill, std::string caption);

        Group group;
        Animator anim;
        List<Widget> icons;
        Text txtSkill;
        Tween pendingHide;
    };

    ItemNotiInfo& GetItemNotiInfo();
    void ShowNotice(int indexInfo, SkillType skill);

    Banner receiveSkill{*this, "objReceiveSkill"};
    Banner useSkill{*this, "objUseSkill"};
    Banner attackedSkill{*this, "objAttackedSkill"};
    List<ItemNotiInfo> transNotiInfo{*this, "transNotiInfo"}; ///< the notices made so far, newest first in the view
};

} // namespace ribbon
