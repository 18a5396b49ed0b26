/*
 * Draws one map as a chain of stages and roads, and plays the changes that a race brings. `Init`
 * and `InitSelectMap` fill the same widgets from the saved progress, the first for home with taps,
 * the second as a preview without. `UpdateUI` then compares what is still on screen with progress
 * that has already moved on, and hands over to `UpdateUIDoneMap` or `UpdateUIDoneBoss`. Each step
 * starts the next from its completion callback, and the caller's `onDone` travels along that chain
 * to its end.
 */
#include "game/home/UIMapTrack.h"

#include "game/core/AudioManager.h"
#include "game/data/DataMapManager.h"
#include "game/home/HomeUI.h"

namespace ribbon {
namespace {

constexpr float kBeforeBoss = 0.5f;   ///< seconds from the start of the update to the boss's turn
constexpr float kAfterStars = 0.3f;   ///< from the raced stage's stars to the opening of the next
constexpr float kRoadFade = 0.2f;     ///< of the new stretch of road
constexpr float kAfterOpening = 0.5f; ///< from the opening of a stage to the end of the update
constexpr float kAfterBoss = 1.5f;    ///< from the beaten boss to the end of the update
constexpr float kAfterStatsStars = 0.5f;

} // namespace

UIMapTrack::UIMapTrack(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    animator.AddState("Appear", 0.35f);
    animator.AddState("Disappear", kDisappearSeconds);
}

// Road i joins stage i to stage i + 1, so it shows once stage i + 1 is open: with `openedMapIndex`
// 2, roads 0 and 1 show and the rest are hidden. Full alpha is restored because `UpdateUIDoneMap`
// sets a road to 0 before fading it in.
void UIMapTrack::SetRoads(const MapDataUser& progress) {
    for (Widget& road : listImgRoad) {
        road.StopTasks();
        road.SetAlpha(1);
        road.SetActive(road.Index() < progress.openedMapIndex);
    }
}

void UIMapTrack::Init(const MapUIConfig& data) {
    StopTasks();
    mapType = data.mapType;
    interactive = true;
    txtMapName.SetText(data.nameMap);
    Set("mapType", std::string(NameOf(mapType)));
    Set("interactive", interactive);
    SetRoads(DataMapManager::Instance().GetMapDataUser(mapType));
    for (UIStateMap& stage : listStateMap) stage.Init(data, mapType, stage.Index());
    if (HomeUI* home = HomeUI::Find()) home->SetTextLevelInfoCurrentMap();
}

void UIMapTrack::InitSelectMap(MapType type) {
    StopTasks();
    SetActive(true);
    mapType = type;
    interactive = false;
    if (const MapUIConfig* config = DataMapManager::Instance().GetMapUIConfig(type))
        txtMapName.SetText(config->nameMap);
    Set("mapType", std::string(NameOf(mapType)));
    Set("interactive", interactive);
    DataMapManager& maps = DataMapManager::Instance();
    // This is about the map as a whole, by its place in the order of maps; which stages are open
    // within it comes from that map's own progress.
    const bool opened = maps.dataUser.openedMapId >= maps.GetIdMap(type);
    SetRoads(maps.GetMapDataUser(type));
    for (UIStateMap& stage : listStateMap) stage.InitForSelectMap(stage.Index(), type, opened);
}

void UIMapTrack::Appear() {
    SetActive(true);
    animator.Play("Appear");
}

void UIMapTrack::Disappear(Action onDone) {
    animator.Play("Disappear");
    AfterUnscaled(kDisappearSeconds, [this, onDone = std::move(onDone)] {
        SetActive(false);
        if (onDone) onDone();
    });
}

void UIMapTrack::HideCurrentSelect() {
    // Reads `currentMapIndex`, so it has to run before that index is moved to another stage.
    listStateMap[DataMapManager::Instance().GetMapDataUser(mapType).currentMapIndex].HideSelect();
}

void UIMapTrack::UpdateUI(Action onDone) {
    // The `isActive` flag dates from the last set-up of the stages, so after a win it still marks
    // the raced stage although `openedMapIndex` may be past it.
    UIStateMap* active = nullptr;
    for (UIStateMap& stage : listStateMap) {
        if (stage.isActive) active = &stage;
    }
    // With no active stage there is nothing to play, and `onDone` runs inside this call instead of
    // later.
    if (!active) {
        if (onDone) onDone();
        return;
    }
    UIStateMap& old = *active;
    const MapDataUser& progress = DataMapManager::Instance().GetMapDataUser(mapType);
    old.SetTime(progress.listMapDetail[old.IndexMap()].timeDone);
    const int oldIndex = old.IndexMap();
    if (oldIndex == kBossStage) {
        AfterUnscaled(kBeforeBoss, [this, onDone = std::move(onDone)] { UpdateUIDoneBoss(kBossStage, onDone); });
        return;
    }
    old.Stars().InitEffect(progress.listMapDetail[oldIndex].star, [this, oldIndex, onDone = std::move(onDone)] {
        AfterUnscaled(kAfterStars, [this, oldIndex, onDone] { UpdateUIDoneMap(oldIndex, onDone); });
    });
}

void UIMapTrack::UpdateUIDoneMap(int oldIndex, Action onDone) {
    const int cur = DataMapManager::Instance().GetMapDataUser(mapType).openedMapIndex;
    UIStateMap& old = listStateMap[oldIndex];
    old.ShowDone();
    old.SetActiveChest(true, true);
    old.UpdateValueSlideReward();
    old.HideSelect();
    // Either no further stage was opened, or the index lies past the last cell and
    // `listStateMap[cur]` would be out of range. Beyond this check `cur` is at least 1, so `cur -
    // 1` is a valid road: after stage 2 with `cur` 3, road 2 fades in and stage 3 pops up.
    if (cur <= oldIndex || cur >= kStagesPerMap) {
        AfterUnscaled(kAfterOpening, std::move(onDone));
        return;
    }
    Widget& road = listImgRoad[cur - 1];
    road.StopTasks();
    road.SetAlpha(0);
    road.SetActive(true);
    Animate(FadeTo(road, 1, kRoadFade)).Unscaled().OnComplete([this, cur, onDone = std::move(onDone)] {
        AudioManager::Instance().Click();
        UIStateMap& next = listStateMap[cur];
        // `next` refers to a cell of the list, not to a local object, so the inner callback can
        // hold it by reference after this one has returned.
        next.AnimActiveButton([this, &next, onDone] {
            next.ShowSelect();
            next.ShowStar();
            next.ShowChest();
            if (HomeUI* home = HomeUI::Find()) home->SetTextLevelInfoCurrentMap();
            AfterUnscaled(kAfterOpening, onDone);
        });
    });
}

void UIMapTrack::UpdateUIDoneBoss(int oldIndex, Action onDone) {
    UIStateMap& boss = listStateMap[oldIndex];
    boss.SetActiveChest(true, true);
    boss.PlayConfetti();
    boss.AnimDoneButtonBoss([this, onDone = std::move(onDone)] { AfterUnscaled(kAfterBoss, onDone); });
}

void UIMapTrack::UpdateStatsUI(Action onDone) {
    const MapDataUser& progress = DataMapManager::Instance().GetMapDataUser(mapType);
    // Goes by the current stage, not the newest one, since an older stage can be raced again.
    UIStateMap& stage = listStateMap[progress.currentMapIndex];
    const MapUserDetail& detail = progress.listMapDetail[progress.currentMapIndex];
    stage.SetTime(detail.timeDone);
    // The widget still shows the old star count. If the race did not change it, only the pause is
    // played.
    if (stage.Stars().Star() == detail.star) {
        AfterUnscaled(kAfterStatsStars, std::move(onDone));
        return;
    }
    stage.Stars().EffectAddStar(detail.star,
                                [this, onDone = std::move(onDone)] { AfterUnscaled(kAfterStatsStars, onDone); });
}

} // namespace ribbon
