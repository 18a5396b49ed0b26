/*
 * Keeps one skill slot: Init fills it and grows the icon in, a tap empties it and hands the skill
 * to the race manager, and Clear resets it. HasSkill decides whether a tap counts, and the "full"
 * value is kept equal to it for the view.
 */
#include "game/raceflow/kart/ItemSkill.h"

#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/raceflow/GameManager.h"
#include "game/services/FirebaseCtrl.h"

namespace ribbon {
namespace {

constexpr float kIconSeconds = 0.1f;

} // namespace

ItemSkill::ItemSkill(Widget& parent, std::string name)
    : Widget(parent, std::move(name)), listImgSkill(*this, "listImgSkill", kSkillTypes) {
    Clear();
}

void ItemSkill::Init(SkillType skill) {
    _skill = skill;
    HasSkill = true;
    Set("full", true);
    SetImageSkill(static_cast<int>(skill));
}

void ItemSkill::SetImageSkill(int index) {
    for (Widget& icon : listImgSkill) icon.SetActive(false);
    // Clear passes -1 and relies on stopping here, with every icon already off.
    if (index < 0 || index >= listImgSkill.Count()) return;
    _tweenIcon.Stop();
    // A shrink still running from the last tap would switch this icon off on completing, if the
    // same skill is taken again within 0.1 s.
    _tweenHide.Stop();
    Widget& icon = listImgSkill[index];
    icon.SetScale(0);
    icon.SetActive(true);
    _tweenIcon = Animate(ScaleTo(icon, 1, kIconSeconds, Ease::OutBack)).Unscaled();
}

void ItemSkill::Clear() {
    _tweenIcon.Stop();
    _tweenHide.Stop();
    SetImageSkill(-1);
    HasSkill = false;
    Set("full", false);
}

void ItemSkill::OnClickSkill() {
    if (!HasSkill) return;
    AudioManager::Instance().Click();
    // Emptied before the skill is fired, so a second tap stops at the check above.
    HasSkill = false;
    Set("full", false);
    Widget& icon = listImgSkill[static_cast<int>(_skill)];
    _tweenHide.Stop();
    _tweenHide = Animate(ScaleTo(icon, 0, kIconSeconds, Ease::Linear)).Unscaled().OnComplete([&icon] {
        icon.SetActive(false);
        icon.SetScale(1);
    });
    GameManager::Instance().PlayerUseSkill(_skill);
    FirebaseCtrl::Instance().LogEventActionSuperKart(DataLevelManager::Instance().levelSuperKart,
                                                     static_cast<ActionSuperKart>(_skill));
}

} // namespace ribbon
