#pragma once

#include "engine/data/Json.h"
#include "game/services/AnalyticsEnums.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// What is authored about one card of the suggestion, in content/Data/BuyNewCar.json.
struct BuyCarCard {
    /// The paint that comes with each car that can be suggested, in the order of `CarDataBaseManager::listCarCanBuy`.
    std::array<int, 3> listSkin{};
    BuyValue buyValue = BuyValue::none;

    void Describe(Fields& fields) { fields.Required("listSkin", listSkin).Required("buyValue", buyValue); }
};

/// One suggested car: its looks, its top speed and its price in cash.
class ItemBuyCar : public Widget {
public:
    ItemBuyCar(Widget& parent, std::string name);

    void Init(int idCar, const BuyCarCard& card);
    int IdCar() const { return idCar; }
    int IdSkin() const { return idSkin; }
    bool IsSelected() const { return objSelect.IsActive(); }
    void AnimSelect();
    void AnimDeselect();

    /// "UP TO <size=68>{0}</size> KPM" with the car's top speed.
    static std::string MaxSpeedText(int idCar);
    /// Which of a card's three paints comes with that car.
    static int SkinPick(int idCar);

private:
    void OnClickSelect();
    void OnClickBuy();

    Group rectObject{*this, "rectObject"}; ///< the part that rises when selected
    Button btnSelect{rectObject, "btnSelect", [this] { OnClickSelect(); }};
    Button btnBuy{rectObject, "btnBuy", [this] { OnClickBuy(); }};
    Text txtName{rectObject, "txtName"};
    Text txtPrice{btnBuy, "txtPrice"};
    Text txtMaxSpeed{rectObject, "txtMaxSpeed"};
    Image imgCar{rectObject, "imgCar"};
    Slider imgStar{rectObject, "imgStar"};
    Group objNormal{rectObject, "objNormal"};
    Group objEpic{rectObject, "objEpic"};
    Group objSelect{rectObject, "objSelect"};

    int idCar = -1;
    int idSkin = 0;
    BuyValue buyValue = BuyValue::none;
};

/// The garage's suggestion of a new car: two cars that can still be bought for cash, shown in the showroom when tapped.
class UIBuyNewCar : public AnimatedScreen {
public:
    static constexpr const char* SUGGESTCAR = "SUGGEST CAR";
    static constexpr float kRevealDelay = 1.7f; ///< seconds from a purchase to the reveal

    UIBuyNewCar();

    void Show();
    /// `isBuyCar`: it closes because a car was bought.
    void Hide(bool isBuyCar);
    void HideAllSelected();
    /// A card wants its car in the showroom.
    void OnSelectItem(int idCar, int idSkin);
    void OpenNotCash();

    ItemBuyCar& Item(int index) { return itemBuyCars[index]; }
    int CountItems() const { return itemBuyCars.Count(); }

private:
    void OnShowDone() override;
    void OnClickClose();

    Text txtTitle{*this, "txtTitle"};
    Button btnClose{*this, "btnClose", [this] { OnClickClose(); }};
    List<ItemBuyCar> itemBuyCars{*this, "itemBuyCars"};
};

} // namespace ribbon
