#pragma once

#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataWheelManager.h"
#include "game/home/garage/GaragePanel.h"
#include "game/services/AdPlacements.h"

namespace ribbon {

class GaraUIManager;

// What one kind of accessory brings to the lists below: its catalogue, the garage's preview of it, and its names.

struct SkinKind {
    using Manager = CarSkinDatabaseManager;
    static constexpr const char* picture = "imgSkin";
    static constexpr bool hasNone = false; ///< a first cell that stands for none of them
    static constexpr bool selectsAfterCashPurchase = true;
    static constexpr AdPosRw adPosition = AdPosRw::get_skin_shop;
    static const std::vector<const char*>& Groups();
    static int& Preview(GaraUIManager& garage);
    static int& Clicked(GaraUIManager& garage);
    static void Buy(Manager& manager, int id) { manager.BuySkin(id); }
    static void Reveal(int id);
};

struct WheelKind {
    using Manager = DataWheelManager;
    static constexpr const char* picture = "imgWheel";
    static constexpr bool hasNone = false;
    static constexpr bool selectsAfterCashPurchase = false;
    static constexpr AdPosRw adPosition = AdPosRw::get_wheel_shop;
    static const std::vector<const char*>& Groups();
    static int& Preview(GaraUIManager& garage);
    static int& Clicked(GaraUIManager& garage);
    static void Buy(Manager& manager, int id) { manager.BuyWheel(id); }
    static void Reveal(int id);
};

struct NeonKind {
    using Manager = DataNeonManager;
    static constexpr const char* picture = "imgNeon";
    static constexpr bool hasNone = true;
    static constexpr bool selectsAfterCashPurchase = true;
    static constexpr AdPosRw adPosition = AdPosRw::get_neon_shop;
    static const std::vector<const char*>& Groups();
    static int& Preview(GaraUIManager& garage);
    static int& Clicked(GaraUIManager& garage);
    static void Buy(Manager& manager, int id) { manager.BuyNeon(id); }
    static void Reveal(int id);
};

/// One paint, wheel set or neon of its list. It shows whether the item is owned, selected, locked behind a level or
/// for sale and how; a tap previews it on the turntable and selects it when it is owned; its buttons buy it for cash,
/// for watched ads, or by taking an offer. The neon list begins with a cell that stands for no neon at all.
///
/// Looks are said as by the car list's cells: "look" of `imgBG`, "outline" of the cell, "affordable" of `buttonCoin`.
template <class Kind>
class AccessoryItemUI : public Button {
public:
    AccessoryItemUI(Widget& parent, std::string name);

    int Id() const { return id; }
    Widget& Rect() { return *this; }
    bool IsNone() const { return Kind::hasNone && id == 0; }

    void Init(int index);
    void Repair();
    void ClickMe();
    void UnClick();
    void UnSelect();
    void Unlock();
    void SetActiveSelect(bool value);
    void BuyMe();
    void BuyAds();
    void BuyIap();

private:
    void ShowState(int level);
    void ShowNone();
    void SetOutline(const char* colour) { Set("outline", std::string(colour)); }
    void SetLook(const char* look) { imgBG.Set("look", std::string(look)); }
    void ShowButtons(Currency currency);
    void SetNote(const std::string& text);

    Text txtName{*this, "txtName"};
    std::optional<Slider> imgStar;
    Image img{*this, Kind::picture};
    Widget imgBG{*this, "imgBG"};
    Group objLock{*this, "objLock"};
    Group objSelect{*this, "objSelect"};
    Button buttonCoin{*this, "buttonCoin", [this] { BuyMe(); }};
    Button buttonAds{*this, "buttonAds", [this] { BuyAds(); }};
    Button buttonIap{*this, "buttonIap", [this] { BuyIap(); }};
    Group imgBtnCoin{buttonCoin, "imgBtnCoin"};
    Group imgBtnads{buttonAds, "imgBtnads"};
    Group imgBtnIap{buttonIap, "imgBtnIap"};
    Text txtCoint{buttonCoin, "txtCoint"};
    Text txtAds{buttonAds, "txtAds"};
    Text txtIAP{buttonIap, "txtIAP"};
    Text txtNoti{*this, "txtNoti"};

    int id = 0;
    int ads = 0; ///< rewarded ads watched toward it
};

/// The paint, wheel or neon tab: every item of its catalogue, by rarity where it has one.
template <class Kind>
class AccessoryUI : public GaragePanel {
public:
    using Item = AccessoryItemUI<Kind>;

    AccessoryUI(Widget& parent, std::string name);

    void Open(bool isAnim);
    void Open(bool isAnim, int id);
    void Init();
    void Init(int id);
    void RepairAll();
    void RepairItem(int index);
    void SelectItem(int index);
    /// Owns and selects an item, and saves: the grant of every purchase.
    void BuyCar(int id);

    Item& Cell(int id);
    bool IsBuilt() const { return !dicItem.empty(); }

private:
    List<Item>& GroupOf(int id);

    std::vector<std::unique_ptr<List<Item>>> groups;
    std::map<int, Item*> dicItem;
};

using CarSkinUI = AccessoryUI<SkinKind>;
using CarWheelUI = AccessoryUI<WheelKind>;
using NeonUI = AccessoryUI<NeonKind>;
using ItemCarSkinUI = AccessoryItemUI<SkinKind>;
using ItemWheelUI = AccessoryItemUI<WheelKind>;
using ItemNeonUI = AccessoryItemUI<NeonKind>;

} // namespace ribbon
