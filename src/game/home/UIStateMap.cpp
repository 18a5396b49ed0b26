/*
 * Shows one stage of a map and answers taps on it and its chest. `Init` and `InitForSelectMap`
 * both start with `Reset`, which stores the map and index that `Progress` and the later methods
 * rely on, and then derive the look from the map's progress. After a race the owning track calls
 * the `Show...` and `Anim...` methods to move the stage from one look to the next without a new
 * set-up. A tap on an open stage goes back through the track to fold the old panel, and then makes
 * this stage the current one.
 */
#include "game/home/UIStateMap.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/DataMapManager.h"
#include "game/home/HomeUI.h"
#include "game/home/UIMapTrack.h"

namespace ribbon {
namespace {

constexpr float kPopSeconds = 0.2f;      ///< each way, of a stage that changes its look
constexpr float kSelectSeconds = 0.3f;   ///< of the info panel
constexpr float kBubbleStay = 1.5f;      ///< seconds that the reward bubble stays up
constexpr float kConfettiSeconds = 3.5f; ///< that the paper rains over a beaten boss

const char* NameOf(UIStateMap::Look look) {
    switch (look) {
        case UIStateMap::Look::Done: return "done";
        case UIStateMap::Look::Active: return "active";
        case UIStateMap::Look::Locked: return "locked";
        case UIStateMap::Look::Boss: return "boss";
        case UIStateMap::Look::BossDone: return "bossDone";
    }
    // Reached only by a value outside the enumerators; it also gives the function a result on
    // every path.
    return "locked";
}

void ShowStageText() {
    if (HomeUI* home = HomeUI::Find()) home->SetTextLevelInfoCurrentMap();
}

} // namespace

UIStateMap::UIStateMap(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    parConfetti.SetActive(false);
    objInfoReward.SetActive(false);
}

UIMapTrack& UIStateMap::Track() const {
    // Stages are the cells of their track's list.
    return static_cast<UIMapTrack&>(*Parent()->Parent());
}

MapDataUser& UIStateMap::Progress() const {
    return DataMapManager::Instance().GetMapDataUser(mapType);
}

void UIStateMap::SetLook(Look value) {
    look = value;
    Set("look", std::string(NameOf(value)));
}

// Brings back the resting state that animations change: `AnimActiveButton` scales the stage
// itself, `ShowStar` the stars, and the reward bubble has to start folded at scale 0.
void UIStateMap::Reset(MapType type, int index, bool clickable) {
    mapType = type;
    indexMap = index;
    isBoss = index == kBossStage;
    canClickButton = clickable;
    StopTasks();
    SetScale(1);
    parConfetti.SetActive(false);
    objInfoReward.SetActive(false);
    objInfoReward.SetScale(0);
    uIStar.SetScale(1);
}

void UIStateMap::ShowNumberAndLook(const MapDataUser& progress) {
    const bool bossDone = isBoss && progress.isDoneBoss;
    txtIndexMap.SetText(isBoss ? "BOSS" : std::to_string(indexMap + 1));
    txtIndexMap.SetActive(!bossDone);
    objDoneBoss.SetActive(bossDone);
    // The boss is never given the locked look, even while earlier stages are still to be won. For
    // the others, `openedMapIndex` 2 makes stages 0 and 1 done, 2 active and 3 onwards locked.
    if (isBoss) {
        SetLook(bossDone ? Look::BossDone : Look::Boss);
    } else if (indexMap < progress.openedMapIndex) {
        ShowDone();
    } else if (indexMap == progress.openedMapIndex) {
        ShowActive();
    } else {
        SetLook(Look::Locked);
    }
    // Set for every stage, as the boss branch above does not touch it. The boss counts as active
    // too once it is the newest opened stage, which is how `UpdateUI` finds it.
    isActive = indexMap == progress.openedMapIndex;
}

void UIStateMap::Init(const MapUIConfig& data, MapType type, int index) {
    Reset(type, index, true);
    const MapDataUser& progress = Progress();
    const MapUserDetail& detail = progress.listMapDetail[index];
    ShowNumberAndLook(progress);
    // The chest of a won stage stands open; a locked stage has none yet.
    if (isBoss) {
        // The boss's chest shows from the start and opens when the boss is beaten; it has no star
        // rewards to fill in.
        SetActiveChest(true, progress.isDoneBoss);
    } else {
        SetActiveChest(look != Look::Locked, look == Look::Done);
        UpdateValueSlideReward();
    }
    imgDemoMap.SetSource(data.listSprDemoMap[index]);
    uIStar.SetActive(index <= progress.openedMapIndex && !isBoss);
    uIStar.Init(detail.star);
    objInfoMap.SetAlpha(1);
    objInfoMap.SetScale(1);
    objInfoMap.SetActive(index == progress.currentMapIndex);
    SetTime(detail.timeDone);
}

void UIStateMap::InitForSelectMap(int index, MapType type, bool isOpened) {
    Reset(type, index, false);
    btnChest.SetActive(false);
    const MapDataUser& progress = Progress();
    ShowNumberAndLook(progress);
    if (isOpened) uIStar.Init(progress.listMapDetail[index].star);
    // `isOpened` speaks for the whole map and the index for the stage; both must hold for stars to
    // show.
    uIStar.SetActive(isOpened && !isBoss && index <= progress.openedMapIndex);
    objInfoMap.SetActive(false);
    SetTime(progress.listMapDetail[index].timeDone);
}

void UIStateMap::ShowDone() {
    SetLook(isBoss ? Look::BossDone : Look::Done);
    isActive = false;
}

void UIStateMap::ShowActive() {
    isActive = true;
    // The boss keeps its own look and only takes the flag.
    if (!isBoss) SetLook(Look::Active);
}

void UIStateMap::SetActiveChest(bool shown, bool isOpened) {
    btnChest.SetActive(shown);
    objChestOpen.SetActive(isOpened);
    objChestClose.SetActive(!isOpened);
}

void UIStateMap::UpdateValueSlideReward() {
    DataMapManager& maps = DataMapManager::Instance();
    for (StarRewardInfo& reward : rewards) {
        // Rows count from 0 and stars from 1, so row 0 holds what the first star pays.
        const int star = reward.Index() + 1;
        const bool claimed = maps.IsReward(indexMap, star);
        reward.objCheck.SetActive(claimed);
        const std::vector<RewardItem>& pays = maps.GetRewardItem(indexMap, star);
        reward.txtAmount.SetActive(!claimed && !pays.empty());
        // `front()` on an empty vector is undefined, so a star that pays nothing stops here, with
        // its amount already hidden.
        if (pays.empty()) continue;
        // The bubble has room for one picture and one amount per star, so only the first item is
        // shown. A claimed reward gives way to its check mark.
        const RewardItem& first = pays.front();
        if (first.type == Goods::cash) {
            reward.imgRewardsCash.SetActive(!claimed);
            reward.imgRewardsChip.SetActive(false);
        } else if (first.type == Goods::exp_car) {
            reward.imgRewardsChip.SetActive(!claimed);
            reward.imgRewardsCash.SetActive(false);
        }
        reward.txtAmount.SetNumber(first.amount);
    }
    // Spreads the stars over the slider: 1 star gives 0, 2 give 0.5 and 3 give 1.
    slider.SetValue(static_cast<float>(Progress().listMapDetail[indexMap].star - 1) * 0.5f);
}

void UIStateMap::SetTime(float timeDone) {
    txtTime.SetText(ChangeTimeToString(timeDone));
}

// Both parts are rounded down, so 75.4 seconds become 01:15. Hours are not split off but stay in
// the minutes: 3675 seconds read 61:15.
std::string UIStateMap::ChangeTimeToString(float seconds) {
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    const int rest = static_cast<int>(std::floor(std::fmod(std::fmod(seconds, 3600.f), 60.f)));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void UIStateMap::ShowSelect() {
    objInfoMap.StopTasks();
    // Starts from invisible and folded whatever an interrupted animation left behind.
    objInfoMap.SetAlpha(0);
    objInfoMap.SetScale(0);
    objInfoMap.SetActive(true);
    objInfoMap.Animate(FadeTo(objInfoMap, 1, kSelectSeconds)).With(ScaleTo(objInfoMap, 1, kSelectSeconds)).Unscaled();
}

void UIStateMap::HideSelect() {
    objInfoMap.StopTasks();
    objInfoMap.Animate(FadeTo(objInfoMap, 0, kSelectSeconds))
        .With(ScaleTo(objInfoMap, 0, kSelectSeconds))
        .Unscaled()
        .OnComplete([this] { objInfoMap.SetActive(false); });
}

void UIStateMap::ShowStar() {
    if (isBoss) return;
    uIStar.SetScale(0);
    uIStar.SetActive(true);
    uIStar.Animate(ScaleTo(uIStar, 1, 0.4f, Ease::OutBack)).Unscaled();
}

void UIStateMap::ShowChest() {
    if (isBoss) return;
    // A newly opened stage has a closed chest, shown here because `Init` gave the locked stage
    // none.
    SetActiveChest(true, false);
    btnChest.SetScale(0);
    btnChest.Animate(ScaleTo(btnChest, 1, 0.4f, Ease::OutBack)).Unscaled();
}

void UIStateMap::AnimActiveButton(Action onDone) {
    // The look changes at the peak of the pop, between growing and shrinking, so the swap is
    // covered by the movement. `onDone` follows after both halves, 0.4 seconds in all.
    Animate(ScaleTo(*this, 1.2f, kPopSeconds))
        .Then(Call([this] { ShowActive(); }))
        .Then(ScaleTo(*this, 1, kPopSeconds))
        .Unscaled()
        .OnComplete(std::move(onDone));
}

void UIStateMap::AnimDoneButtonBoss(Action onDone) {
    Animate(ScaleTo(*this, 1.2f, kPopSeconds))
        .Then(Call([this] {
            // `ShowDone` changes only the look and the flag, so the "BOSS" label and the beaten
            // mark are swapped by hand.
            ShowDone();
            txtIndexMap.SetActive(false);
            objDoneBoss.SetActive(true);
        }))
        .Then(ScaleTo(*this, 1, kPopSeconds))
        .Unscaled()
        .OnComplete(std::move(onDone));
}

void UIStateMap::PlayConfetti() {
    if (!isBoss) return;
    parConfetti.SetActive(true);
    parConfetti.AfterUnscaled(kConfettiSeconds, [this] { parConfetti.SetActive(false); });
}

void UIStateMap::OnClickSelectMap() {
    MapDataUser& progress = Progress();
    // Refuses taps in the preview, on stages not yet open and on the stage that is already
    // current.
    if (!canClickButton || indexMap > progress.openedMapIndex || indexMap == progress.currentMapIndex) return;
    AudioManager::Instance().Click();
    // Comes before `SetCurrentMapIndex`, because the track finds the panel to fold through the
    // current index. The home text is refreshed after it, once the new index is set.
    Track().HideCurrentSelect();
    ShowSelect();
    DataMapManager::Instance().SetCurrentMapIndex(indexMap);
    ShowStageText();
}

void UIStateMap::OnClickChest() {
    // While the bubble is up further taps are ignored, so it runs its full course of 0.3 + 1.5 +
    // 0.2 = 2 seconds and does not restart.
    if (!canClickButton || objInfoReward.IsActive() || isBoss) return;
    AudioManager::Instance().Click();
    objInfoReward.StopTasks();
    objInfoReward.SetScale(0);
    objInfoReward.SetActive(true);
    objInfoReward.Animate(ScaleTo(objInfoReward, 1, 0.3f, Ease::OutBack))
        .Then(Pause(kBubbleStay))
        .Then(ScaleTo(objInfoReward, 0, kPopSeconds, Ease::InBack))
        .Unscaled()
        .OnComplete([this] { objInfoReward.SetActive(false); });
}

} // namespace ribbon
