/*
 * Takes one notice through Show, a wait in real time and Hide, then switches the row off, which
 * marks it as free for the next notice.
 */
#include "game/raceflow/kart/ItemNotiInfo.h"

namespace ribbon {
namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.25f;

} // namespace

ItemNotiInfo::ItemNotiInfo(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    anim.AddState("Show", kShowSeconds).OnEnd([this] {
        pendingHide.Stop();
        pendingHide = AfterUnscaled(timeHideObject, [this] { anim.Play("Hide"); });
    });
    anim.AddState("Hide", kHideSeconds).OnEnd([this] { SetActive(false); });
    SetActive(false);
}

void ItemNotiInfo::Init(const std::string& name, SkillType skill, const std::string& avatar, int indexPos) {
    Set("indexPos", indexPos);
    SetAlpha(1);
    txtName.SetPlainText(name);
    imgAvatar.SetSource(avatar);
    SetSkill(skill);
    // The HUD can switch a row off while its hide is still waiting; left running, that timer could
    // cut the new notice short.
    pendingHide.Stop();
    SetActive(true);
    anim.Play("Show");
}

void ItemNotiInfo::SetSkill(SkillType skill) {
    objFreeze.SetActive(skill == SkillType::freeze);
    objRocket.SetActive(skill == SkillType::rocket);
}

} // namespace ribbon
