#pragma once

#include "game/home/UIMapTrack.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

struct MapUIConfig;

/// One map's card in the selection, or the closing card of maps to come.
class ItemSelectMap : public Widget {
public:
    /// The picture of the card of the map to come: a road that runs on into a sunset.
    static constexpr const char* sprComingSoon = "fx/sunset_road";

    ItemSelectMap(Widget& parent, std::string name);

    void Init(const MapUIConfig* data, bool isComingSoon);
    /// Rises when selected and sinks back when not; `onDone` runs once it has risen.
    void AnimSelect(bool isSelect, Action onDone = {});

    bool IsSelected() const { return isSelected; }
    bool IsComingSoon() const { return isComingSoon; }
    bool IsMapOpened() const { return isMapOpened; }
    const MapUIConfig* Config() const { return mapUIConfig; }

    /// The stars won on a map's five races, without its boss.
    static int StarsOf(MapType type);

private:
    void OnClickSelect();

    Group objItem{*this, "objItem"}; ///< the part that moves
    Button btnSelect{objItem, "btnSelect", [this] { OnClickSelect(); }};
    Text txtIndexMap{objItem, "txtIndexMap"};
    Text txtStar{objItem, "txtStar"};
    Image imgMap{objItem, "imgMap"};
    Group imgStar{objItem, "imgStar"};
    Group objComingSoon{objItem, "objComingSoon"};
    Group objLock{objItem, "objLock"};

    const MapUIConfig* mapUIConfig = nullptr;
    bool isSelected = false;
    bool isMapOpened = false;
    bool isComingSoon = false;
};

/// Lets the player switch between the opened maps. A tapped map's track shows as a preview; selecting an opened map
/// makes it the current one and returns home, where its track takes the place of the old one.
class UISelectMap : public AnimatedScreen {
public:
    static constexpr float kCloseDelay = 0.5f; ///< seconds from a selection to the closing

    UISelectMap();

    void Show();
    /// A card was tapped.
    void SelectMap(const MapUIConfig& data, bool isOpenedMap);
    /// Closes and returns home.
    void Hide();

    MapType Selected() const { return mapTypeSelect; }
    bool IsSelectShown() const { return btnSelect.IsActive(); }

private:
    void Init();
    void OnShowDone() override {}
    void OnHideDone() override;
    void OnClickSelect();
    void ShowSelectButton(bool wanted);
    ItemSelectMap* CardOf(MapType type);

    Text txtNameMap{*this, "txtNameMap"};
    Image imgMap{*this, "imgMap"}; ///< the tapped map's picture, over its track
    Button btnSelect{*this, "btnSelect", [this] { OnClickSelect(); }};
    Button btnClose{*this, "btnClose", [this] { Hide(); }};
    List<ItemSelectMap> itemSelectMap{*this, "itemSelectMap"};
    UIMapTrack oldMapTrack{*this, "oldMapTrack"}; ///< the preview that is leaving
    UIMapTrack curMapTrack{*this, "curMapTrack"};

    MapType curMapTypeSelected = MapType::City_Building; ///< current when the screen opened
    MapType mapTypeSelect = MapType::City_Building;      ///< whose card is selected
    bool isClosing = false;
};

} // namespace ribbon
