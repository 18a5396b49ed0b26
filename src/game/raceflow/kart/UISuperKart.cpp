/*
 * Shows the events of a kart race: a taken skill goes to a banner and the first free slot, a used
 * or suffered one to its own banner, and rivals' attacks to a column of notices. Each banner has
 * its own timer, so the three can overlap. Notices reuse rows that have gone inactive and keep
 * their order in a "place" value, 0 for the newest.
 */
#include "game/raceflow/kart/UISuperKart.h"

#include "game/data/DataNameUserManager.h"

namespace ribbon {
namespace {

constexpr float kBannerShow = 0.3f;
constexpr float kBannerHide = 0.25f;
constexpr float kBannerStays = 1; ///< seconds of real time
constexpr int kFreezeNotices = 5;

} // namespace

// The other parts are children of group, so it must stay declared first: members are built in the
// order of declaration.
UISuperKart::Banner::Banner(Widget& parent, std::string name)
    : group(parent, std::move(name)),
      anim(group, "anim"),
      icons(group, "icons", kSkillTypes),
      txtSkill(group, "txtSkill") {
    anim.AddState("Show", kBannerShow);
    anim.AddState("Hide", kBannerHide).OnEnd([this] { group.SetActive(false); });
    group.SetActive(false);
}

void UISuperKart::Banner::Play(SkillType skill, std::string caption) {
    txtSkill.SetText(std::move(caption));
    for (Widget& icon : icons) icon.SetActive(icon.Index() == static_cast<int>(skill));
    group.SetActive(true);
    anim.Play("Show");
    // Replaying restarts the stay: without this, a second skill 0.8 s after the end of the first
    // timer's start would be hidden 0.2 s later.
    pendingHide.Stop();
    pendingHide = group.AfterUnscaled(kBannerStays, [this] { anim.Play("Hide"); });
}

UISuperKart::UISuperKart() : AnimatedScreen("UISuperKart") {}

// Banners are cut at once both ways; slots and notices are cleared only on the way in, so they
// stay as they are while the screen plays out.
void UISuperKart::SetActive(bool isActive) {
    for (Banner* banner : {&receiveSkill, &useSkill, &attackedSkill}) {
        banner->pendingHide.Stop();
        banner->group.SetActive(false);
    }
    if (!isActive) return PlayOut();
    Skill_1.Clear();
    Skill_2.Clear();
    for (ItemNotiInfo& row : transNotiInfo) row.SetActive(false);
    PlayIn();
}

void UISuperKart::InitSkill(SkillType skill) {
    ReceiveSkill(skill);
    // A third skill gets its banner but no slot, since a held skill is not replaced.
    if (!Skill_1.HasSkill) return Skill_1.Init(skill);
    if (!Skill_2.HasSkill) Skill_2.Init(skill);
}

void UISuperKart::ReceiveSkill(SkillType skill) {
    receiveSkill.Play(skill, GetNameSkill(skill));
}

void UISuperKart::UseSkill(SkillType skill) {
    useSkill.Play(skill, GetNameSkill(skill) + "!");
}

void UISuperKart::AttackedSkill(SkillType skill) {
    attackedSkill.Play(skill, skill == SkillType::freeze ? "FROZEN!" : "HIT!");
}

void UISuperKart::InitNotiFreeze(std::span<const int> listInfoEnemy) {
    // first() requires a count within the span: three rivals give three notices, eight give five.
    // The last one passed ends on top.
    for (const int indexInfo : listInfoEnemy.first(std::min<size_t>(listInfoEnemy.size(), kFreezeNotices)))
        ShowNotice(indexInfo, SkillType::freeze);
}

void UISuperKart::InitNotiRocket(int indexInfo) {
    ShowNotice(indexInfo, SkillType::rocket);
}

std::string UISuperKart::GetNameSkill(SkillType skill) {
    switch (skill) {
        case SkillType::shield: return "SHIELD";
        case SkillType::rocket: return "ROCKET";
        case SkillType::freeze: return "FREEZE";
        default: return "NITRO";
    }
}

ItemNotiInfo& UISuperKart::GetItemNotiInfo() {
    for (ItemNotiInfo& row : transNotiInfo) {
        if (!row.IsActive()) return row;
    }
    // Reached only when every row is in use, so the list grows to the most notices shown at once.
    return transNotiInfo.Add();
}

void UISuperKart::ShowNotice(int indexInfo, SkillType skill) {
    const auto& profiles = DataNameUserManager::Instance().playerOnlineInformation;
    // Tested before a row is taken, so an unknown profile does not push the others down.
    if (indexInfo < 0 || indexInfo >= std::ssize(profiles)) return;
    ItemNotiInfo& row = GetItemNotiInfo();
    // The newest stands first, and the others move down one.
    for (ItemNotiInfo& other : transNotiInfo) {
        // Notices at places 0 and 1 move to 1 and 2, leaving 0 for the new row.
        if (&other != &row && other.IsActive()) other.Set("place", other.Get<int>("place") + 1);
    }
    row.Set("place", 0);
    row.Init(profiles[indexInfo].namePlayer, skill, profiles[indexInfo].avatar, indexInfo);
}

} // namespace ribbon
