#pragma once

#include "game/core/EventManager.h"
#include "game/home/garage/GarageTypes.h"
#include "game/home/garage/ItemUpgradeCar.h"
#include "game/home/garage/ItemUpgradeCoreUI.h"

namespace ribbon {

/// The upgrade tab: the three stat lines of one owned car, raised with cash, and its three special lines, raised with
/// cash and part cards. Twice in the climb, at half of the three lines' total and at the full total, the car must be
/// transformed with car experience before it can go on; then the panel shows the transform view instead of the rows.
/// Before a race its Play buttons spend one energy and start it.
class UpgradeUI : public Widget {
public:
    static constexpr const char* UPGRADE = "UPGRADE";
    static constexpr const char* TRANSFORM = "TRANSFORM";

    UpgradeUI(Widget& parent, std::string name);

    void Appear(int _id, bool isanim, StateUI stateUI);
    void Disappear();
    void Deactive();
    bool CheckActive() const { return IsActive(); }
    int IdCar() const { return idCar; }
    bool IsTransformView() const { return objLevelUpCar.IsActive(); }

    /// Whether the car must be transformed before its lines go on.
    static bool CanUpgradeLevelCar(int idCar);
    /// The car experience that the next transform costs.
    static int ExpCarNeed(int idCar);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ActiveCanvasGroup();
    void OnShowLevelCar(const EventData&);
    void InitLevelUpCar();
    void InitRows();
    void OnClickLevelUp();
    void OnClickAddCash();
    void OnClickPlay();
    void OnClickNext();
    void ShowAnimDetailUpgrade();
    /// Shows one of the two views, and holds the mask while it comes in.
    void SwitchView(bool transform);

    Animator anim{*this, "anim"};
    Text txtTitle{*this, "txtTitle"};
    Group objUpgradeDetail{*this, "objUpgradeDetail"};
    List<ItemUpgradeCar> itemUpgradeCars{objUpgradeDetail, "itemUpgradeCars", 3};
    List<ItemUpgradeCoreUI> itemUpgradeCores{objUpgradeDetail, "itemUpgradeCores", 3};
    Button btnAddCash{objUpgradeDetail, "btnAddCash", [this] { OnClickAddCash(); }};
    Button btnPlay{objUpgradeDetail, "btnPlay", [this] { OnClickPlay(); }};
    Button btnNext{objUpgradeDetail, "btnNext", [this] { OnClickNext(); }};

    Group objLevelUpCar{*this, "objLevelUpCar"};
    Image imgCurrentLevelCar{objLevelUpCar, "imgCurrentLevelCar"};
    Image imgNextLevelCar{objLevelUpCar, "imgNextLevelCar"};
    Text txtExpCarNeed{objLevelUpCar, "txtExpCarNeed"};
    Text txtLevelCurrent{objLevelUpCar, "txtLevelCurrent"};
    Text txtLevelNext{objLevelUpCar, "txtLevelNext"};
    Text txtNameCar{objLevelUpCar, "txtNameCar"};
    List<Text> txtStatsCurrentCar{objLevelUpCar, "txtStatsCurrentCar", 3};
    List<Text> txtStatsNextCar{objLevelUpCar, "txtStatsNextCar", 3};
    Button btnLevelUp{objLevelUpCar, "btnLevelUp", [this] { OnClickLevelUp(); }};
    Button btnAddCashLevelUp{objLevelUpCar, "btnAddCashLevelUp", [this] { OnClickAddCash(); }};
    Button btnPlayLevelUp{objLevelUpCar, "btnPlayLevelUp", [this] { OnClickPlay(); }};
    Button btnNextLevelUp{objLevelUpCar, "btnNextLevelUp", [this] { OnClickNext(); }};

    int idCar = 0;
    bool transforming = false; ///< from the transform button until the show ends
    bool holdsMask = false;
};

} // namespace ribbon
