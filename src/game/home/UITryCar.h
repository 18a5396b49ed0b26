#pragma once

#include "game/services/AnalyticsEnums.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/widgets/UIStar.h"

namespace ribbon {

struct TryCarConfig;

/// One offered car of the test-drive panel.
class ItemTryCar : public Widget {
public:
    ItemTryCar(Widget& parent, std::string name);

    void Init(int idCar, bool isTried);
    void SetSelected(bool selected) { objSelect.SetActive(selected); }
    int IdCar() const { return idCar; }
    bool IsTried() const { return isTried; }

private:
    void OnClickSelect();
    void OnClickTry();
    /// The ad has been watched: the drive begins.
    void Try();
    void ShowTried(bool tried);

    Button btnSelect{*this, "btnSelect", [this] { OnClickSelect(); }};
    Button btnTry{*this, "btnTry", [this] { OnClickTry(); }};
    Text txtName{*this, "txtName"};
    Image imgCar{*this, "imgCar"};
    Group objNormal{*this, "objNormal"};
    Group objSelect{*this, "objSelect"};
    UIStar uIStar{*this, "uIStar"};
    Text txtTry{*this, "txtTry"};

    int idCar = -1;
    bool isTried = false;
};

/// The test-drive offer: two locked cars, one of which the player may race once for a watched ad.
class UITryCar : public AnimatedScreen {
public:
    UITryCar();

    void Show();
    /// `isTryCar`: a drive begins.
    void Hide(bool isTryCar);
    /// Clears every card's highlight.
    void OnSelectItem(int idCar);

    /// Lower for the modest car, higher for the fast one.
    static BuyValue ValueOf(int idCar);
    /// Starts the drive of a car so dressed: its own track, the car, then the start. The race manager restores the
    /// player's own car when it is over.
    static void StartTry(const TryCarConfig& config);

private:
    void OnClickClose();

    Button btnClose{*this, "btnClose", [this] { OnClickClose(); }};
    List<ItemTryCar> itemTryCars{*this, "itemTryCars"};
};

} // namespace ribbon
