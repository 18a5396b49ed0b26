#pragma once

#include "game/home/UIStateMap.h"

namespace ribbon {

/// The picture of one map on the home screen: six stages joined by road, the last one the boss. After a won race it
/// plays the change: the stage turns done, the road to the next one fades in and the next one pops up. The map
/// selection shows the same track, without taps, as a preview of any map.
class UIMapTrack : public Widget {
public:
    static constexpr float kDisappearSeconds = 0.2f;

    UIMapTrack(Widget& parent, std::string name);

    /// Shows the current map for the home screen.
    void Init(const MapUIConfig& data);
    /// Shows any map for the selection.
    void InitSelectMap(MapType mapType);

    void Appear();
    /// Plays its exit and then hides.
    void Disappear(Action onDone = {});

    /// Folds away the info panel of the map's current stage.
    void HideCurrentSelect();
    /// After a won race: the raced stage's stars, and the opening of the next stage or the beaten boss.
    void UpdateUI(Action onDone);
    /// The stars and best time of the current stage.
    void UpdateStatsUI(Action onDone);
    void UpdateUIDoneMap(int oldIndex, Action onDone);
    void UpdateUIDoneBoss(int oldIndex, Action onDone);

    MapType GetMapType() const { return mapType; }
    UIStateMap& Stage(int index) { return listStateMap[index]; }
    Widget& Road(int index) { return listImgRoad[index]; }
    /// Whether it takes taps, as on the home screen.
    bool IsInteractive() const { return interactive; }

private:
    void SetRoads(const MapDataUser& progress);

    Animator animator{*this, "animator"};
    Text txtMapName{*this, "txtMapName"};
    List<Widget> listImgRoad{*this, "listImgRoad", kStagesPerMap - 1};
    List<UIStateMap> listStateMap{*this, "listStateMap", kStagesPerMap};

    MapType mapType = MapType::City_Building;
    bool interactive = true;
};

} // namespace ribbon
