#pragma once

#include "engine/ui/Widgets.h"
#include "game/data/MapType.h"
#include "game/ui/widgets/UIStarEffect.h"

namespace ribbon {

struct MapUIConfig;
struct MapDataUser;
class UIMapTrack;

/// What one star of a stage pays, in the stage's reward bubble.
class StarRewardInfo : public Widget {
public:
    using Widget::Widget;

    Text txtAmount{*this, "txtAmount"};
    Group imgRewardsCash{*this, "imgRewardsCash"};
    Group imgRewardsChip{*this, "imgRewardsChip"};
    Group objCheck{*this, "objCheck"};
};

/// One stage of a map's track: its number, its look (done, active, locked or the boss), its stars, its best time and a
/// chest of what its stars pay. Tapping an opened stage makes it the one to race next.
class UIStateMap : public Widget {
public:
    /// What the stage looks like. The names are the view's.
    enum class Look { Done, Active, Locked, Boss, BossDone };

    UIStateMap(Widget& parent, std::string name);

    /// For the home screen. `type` is the map that the track shows.
    void Init(const MapUIConfig& data, MapType type, int indexMap);
    /// For the map selection's preview, which takes no taps.
    void InitForSelectMap(int indexMap, MapType type, bool isOpened);

    void ShowDone();
    void ShowActive();
    void SetActiveChest(bool isActive, bool isOpened);
    void UpdateValueSlideReward();
    void SetTime(float timeDone);

    void ShowSelect();
    void HideSelect();
    void ShowStar();
    void ShowChest();
    void AnimActiveButton(Action onDone);
    void AnimDoneButtonBoss(Action onDone);
    void PlayConfetti();

    UIStarEffect& Stars() { return uIStar; }
    int IndexMap() const { return indexMap; }
    Look GetLook() const { return look; }
    bool IsInfoShown() const { return objInfoMap.IsActive(); }
    bool IsChestOpen() const { return objChestOpen.IsActive(); }

    /// Minutes and seconds, such as 01:15.
    static std::string ChangeTimeToString(float seconds);

    bool isActive = false; ///< the newest opened stage of its map

private:
    UIMapTrack& Track() const;
    /// What both set-ups begin with.
    void Reset(MapType type, int index, bool clickable);
    /// The number or "BOSS", and the look that the map's progress gives the stage.
    void ShowNumberAndLook(const MapDataUser& progress);
    MapDataUser& Progress() const;
    void SetLook(Look value);
    void OnClickSelectMap();
    void OnClickChest();

    Button btnSelectMap{*this, "btnSelectMap", [this] { OnClickSelectMap(); }};
    Text txtIndexMap{*this, "txtIndexMap"};
    Text txtTime{*this, "txtTime"};
    Group objInfoMap{*this, "objInfoMap"};
    Image imgDemoMap{objInfoMap, "imgDemoMap"};
    UIStarEffect uIStar{*this, "uIStar"};
    Group objDoneBoss{*this, "objDoneBoss"};
    Group parConfetti{*this, "parConfetti"};
    Button btnChest{*this, "btnChest", [this] { OnClickChest(); }};
    Group objChestClose{btnChest, "objChestClose"};
    Group objChestOpen{btnChest, "objChestOpen"};
    Group objInfoReward{*this, "objInfoReward"};
    Slider slider{objInfoReward, "slider"};
    List<StarRewardInfo> rewards{objInfoReward, "rewards", kStarsPerStage};

    MapType mapType = MapType::City_Building;
    int indexMap = 0;
    bool isBoss = false;
    bool canClickButton = true;
    Look look = Look::Locked;
};

} // namespace ribbon
