/*
 * Builds the garage's skin, wheel and neon lists from two templates, a cell and a list, which a
 * Kind class ties to its catalogue, its groups and its fields in GaraUIManager. A tap goes from
 * the cell's ClickMe to the list's SelectItem, which changes the stored selection if the player
 * may select the item, and the preview in either case, and has the garage draw the car. Buying by
 * cash, ads or offer meets in BuyCar, which books and saves the item before the reveal opens. Neon
 * differs by an extra cell with id 0 for no neon.
 */
#include "game/home/garage/GarageAccessoryUI.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataUserManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/services/Offers.h"
#include "game/ui/UIManager.h"

namespace ribbon {

// The kinds

const std::vector<const char*>& SkinKind::Groups() {
    // The order matters: GroupOf picks a group by its position here, 0 for one star, 1 for two and
    // 2 for the rest.
    static const std::vector<const char*> names{"parCommon", "parRare", "parEpic"};
    return names;
}
// Returned by reference, so that the shared list code can write into the garage's own field.
int& SkinKind::Preview(GaraUIManager& garage) {
    return garage.indexSkin;
}
int& SkinKind::Clicked(GaraUIManager& garage) {
    return garage.skinClick;
}
void SkinKind::Reveal(int id) {
    UIManager::Instance().OpenUnlockSkin(id);
}

const std::vector<const char*>& WheelKind::Groups() {
    return SkinKind::Groups();
}
int& WheelKind::Preview(GaraUIManager& garage) {
    return garage.indexWheel;
}
int& WheelKind::Clicked(GaraUIManager& garage) {
    return garage.wheelClick;
}
void WheelKind::Reveal(int id) {
    UIManager::Instance().OpenUnlockWheel(id);
}

const std::vector<const char*>& NeonKind::Groups() {
    static const std::vector<const char*> names{"par"};
    return names;
}
int& NeonKind::Preview(GaraUIManager& garage) {
    return garage.indexNeon;
}
int& NeonKind::Clicked(GaraUIManager& garage) {
    return garage.neonClick;
}
void NeonKind::Reveal(int id) {
    UIManager::Instance().OpenUnlockNeon(id);
}

namespace {

template <class Kind>
typename Kind::Manager& ItemsOf() {
    return Kind::Manager::Instance();
}

// In each instantiation one return is left, because if constexpr drops the others before the
// return type is deduced; plain ifs would give conflicting types and not compile. A new kind needs
// its own line here.
template <class Kind>
auto& ListOf(GaraUIManager& garage) {
    if constexpr (std::is_same_v<Kind, SkinKind>) return garage.Skins();
    if constexpr (std::is_same_v<Kind, WheelKind>) return garage.Wheels();
    if constexpr (std::is_same_v<Kind, NeonKind>) return garage.Neons();
}

/// Whether the player may make it their selection: what they own, and for neon also none at all.
template <class Kind>
bool CanSelect(int id) {
    return (Kind::hasNone && id == 0) || ItemsOf<Kind>().IsOwned(id);
}

std::string CountText(int watched, float needed) {
    return fmt::format("{}/{}", watched, needed);
}

} // namespace

// A cell

template <class Kind>
AccessoryItemUI<Kind>::AccessoryItemUI(Widget& parent, std::string name) : Button(parent, std::move(name)) {
    if constexpr (!Kind::hasNone) imgStar.emplace(*this, "imgStar");
    OnClick([this] { ClickMe(); });
}

template <class Kind>
void AccessoryItemUI<Kind>::Init(int index) {
    id = index;
    if (IsNone()) return ShowNone();
    const auto& item = ItemsOf<Kind>().Get(id);
    if constexpr (!Kind::hasNone) imgStar->SetValue(item.countStar / 3);
    txtName.SetText(item.nameObj);
    ShowState(DataMapManager::Instance().GetLevelUnlockItem());
}

// Redoes what can change while the cell exists, such as ownership and lock; the name and the stars
// stay as Init set them.
template <class Kind>
void AccessoryItemUI<Kind>::Repair() {
    if (IsNone()) return ShowNone();
    ShowState(DataLevelManager::Instance().level);
}

template <class Kind>
void AccessoryItemUI<Kind>::ShowNone() {
    txtName.SetText("None");
    img.SetSource("picture:neon/0");
    // No button belongs to limited, so this hides all three. ShowState uses it the same way for
    // owned items and for those whose level is not reached.
    ShowButtons(Currency::limited);
    objLock.SetActive(false);
    txtNoti.SetActive(false);
    SetActiveSelect(ItemsOf<Kind>().data.Selected() == 0);
}

// The order of the tests decides what shows: an owned item has no price or lock whatever the
// level, then comes a level that is too low, and the price last. An item for level 10 shows its
// note at level 9 and its price from 10 on.
template <class Kind>
void AccessoryItemUI<Kind>::ShowState(int level) {
    const auto& item = ItemsOf<Kind>().Get(id);
    const Price& price = item.prices;
    img.SetSource(item.Picture());
    SetOutline("default");
    if (ItemsOf<Kind>().IsOwned(id)) {
        ShowButtons(Currency::limited);
        txtNoti.SetActive(false);
        objLock.SetActive(false);
        const bool selected = ItemsOf<Kind>().data.Selected() == id;
        objSelect.SetActive(selected);
        SetLook(selected ? "selected" : "owned");
        return;
    }
    SetLook("locked");
    objSelect.SetActive(false);
    objLock.SetActive(true);
    if (level < item.levelUnlock) {
        ShowButtons(Currency::limited);
        // The label of the price says why; a plain price has none, and then the level does.
        SetNote(price.priceStr.empty() ? fmt::format("Level {}", item.levelUnlock) : price.priceStr);
        return;
    }
    ShowButtons(price.currency);
    txtNoti.SetActive(false);
    if (price.currency == Currency::coin) txtCoint.SetText(fmt::format("{}", price.priceFloat));
    if (price.currency == Currency::ads) {
        // Picks up the stored count, from which BuyAds goes on.
        ads = static_cast<int>(ItemsOf<Kind>().StateOf(id).value);
        txtAds.SetText(CountText(ads, price.priceFloat));
    }
    if (price.currency == Currency::offer) txtIAP.SetText("GET");
    if (price.currency == Currency::limited) SetNote(price.priceStr);
}

template <class Kind>
void AccessoryItemUI<Kind>::ShowButtons(Currency currency) {
    buttonCoin.SetActive(currency == Currency::coin);
    buttonAds.SetActive(currency == Currency::ads);
    buttonIap.SetActive(currency == Currency::offer);
    imgBtnCoin.SetActive(false);
    imgBtnads.SetActive(false);
    imgBtnIap.SetActive(false);
}

template <class Kind>
void AccessoryItemUI<Kind>::SetNote(const std::string& text) {
    txtNoti.SetText(text);
    txtNoti.SetActive(true);
}

// SelectItem has to go first: it calls UnClick on the cells that cannot be selected, this one
// included if it is not owned, and would wipe the outline and the mark set below.
template <class Kind>
void AccessoryItemUI<Kind>::ClickMe() {
    AudioManager::Instance().Change();
    ListOf<Kind>(GaraUIManager::Instance()).SelectItem(id);
    if (id != 0) {
        const Price& price = ItemsOf<Kind>().Get(id).prices;
        if (price.currency == Currency::offer) {
            SetOutline("active");
            imgBtnIap.SetActive(true);
        } else if (price.currency == Currency::ads) {
            SetOutline("active");
            imgBtnads.SetActive(true);
        } else if (price.currency == Currency::coin) {
            // Cash equal to the price is enough: 500 against 500 is affordable, and BuyMe draws
            // the line at the same place.
            const bool affordable = price.priceFloat <= static_cast<float>(DataUserManager::Instance().data.cash);
            SetOutline(affordable ? "active" : "deactive");
            buttonCoin.Set("affordable", affordable);
            imgBtnCoin.SetActive(true);
        }
    }
    AdsManager::Instance().ShowForceAds(AddButton::gameplay_gara_click);
}

// Takes back what ClickMe added and leaves the lock, the note and the look as they are.
template <class Kind>
void AccessoryItemUI<Kind>::UnClick() {
    SetOutline("default");
    imgBtnCoin.SetActive(false);
    imgBtnads.SetActive(false);
    imgBtnIap.SetActive(false);
}

// For the cell that loses the selection in a purchase. It gives the owned look without asking the
// catalogue, so it fits only an item the player has, or the none cell.
template <class Kind>
void AccessoryItemUI<Kind>::UnSelect() {
    UnClick();
    SetLook("owned");
    objSelect.SetActive(false);
    objLock.SetActive(false);
    txtNoti.SetActive(false);
}

template <class Kind>
void AccessoryItemUI<Kind>::Unlock() {
    if (IsNone()) return;
    ShowButtons(Currency::limited);
    objSelect.SetActive(true);
    objLock.SetActive(false);
    txtNoti.SetActive(false);
    SetLook("selected");
}

template <class Kind>
void AccessoryItemUI<Kind>::SetActiveSelect(bool value) {
    objSelect.SetActive(value);
    SetOutline(value ? "active" : "default");
    // Neon that is not selected is always shown as owned; the "none" cell is owned by everyone.
    const bool ownedLook = Kind::hasNone || ItemsOf<Kind>().IsOwned(id);
    SetLook(value ? "selected" : ownedLook ? "owned" : "locked");
}

// An owned item is turned away before any cash moves, so that a repeated tap does not pay twice.
// BuyCar saves the item before PayCash starts its wait, so leaving the garage meanwhile does not
// lose it.
template <class Kind>
void AccessoryItemUI<Kind>::BuyMe() {
    AudioManager::Instance().Click();
    const Price& price = ItemsOf<Kind>().Get(id).prices;
    if (price.currency != Currency::coin || ItemsOf<Kind>().IsOwned(id)) return;
    GaraUIManager& garage = GaraUIManager::Instance();
    if (price.priceFloat > static_cast<float>(DataUserManager::Instance().data.cash)) return garage.OpenNotCash();
    auto& list = ListOf<Kind>(garage);
    list.BuyCar(id);
    if constexpr (Kind::selectsAfterCashPurchase) list.SelectItem(id);
    // The callback holds a copy of the id rather than the cell, because it runs after the wait.
    garage.PayCash(Rect(), static_cast<int>(price.priceFloat), [item = id] { Kind::Reveal(item); });
}

// One callback counts one ad. With 3 needed, going from 1 to 2 just saves the new count, which is
// why SaveData stands outside the if; going from 2 to 3 buys, selects and reveals the item.
template <class Kind>
void AccessoryItemUI<Kind>::BuyAds() {
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowReward(*this, [this] {
        // Tested inside the callback, since the item may have become the player's while the ad
        // ran.
        if (ItemsOf<Kind>().IsOwned(id)) return;
        const float needed = ItemsOf<Kind>().Get(id).prices.priceFloat;
        txtAds.SetText(CountText(++ads, needed));
        ItemsOf<Kind>().StateOf(id).value = static_cast<float>(ads);
        if (static_cast<float>(ads) >= needed) {
            auto& list = ListOf<Kind>(GaraUIManager::Instance());
            list.BuyCar(id);
            list.SelectItem(id);
            Kind::Reveal(id);
        }
        ItemsOf<Kind>().SaveData();
        FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, Kind::adPosition);
    });
}

// Nothing is booked on the tap itself: the purchase runs in the callback of AskOffer, which first
// asks again whether the item is owned by then.
template <class Kind>
void AccessoryItemUI<Kind>::BuyIap() {
    AudioManager::Instance().Click();
    const auto& item = ItemsOf<Kind>().Get(id);
    const platform::Offer offer{.title = item.nameObj, .description = item.prices.priceStr, .icon = item.Picture()};
    AskOffer(*this, offer, [this] {
        if (ItemsOf<Kind>().IsOwned(id)) return;
        auto& list = ListOf<Kind>(GaraUIManager::Instance());
        list.BuyCar(id);
        list.SelectItem(id);
        Kind::Reveal(id);
    });
}

// The list

template <class Kind>
AccessoryUI<Kind>::AccessoryUI(Widget& parent, std::string name) : GaragePanel(parent, std::move(name)) {
    for (const char* group : Kind::Groups()) groups.push_back(std::make_unique<List<Item>>(*this, group));
}

// One star goes to position 0, two to 1 and any other count to 2, so an unexpected value still
// finds a group.
template <class Kind>
List<typename AccessoryUI<Kind>::Item>& AccessoryUI<Kind>::GroupOf(int id) {
    if constexpr (Kind::hasNone) {
        return *groups[0];
    } else {
        const int rarity = static_cast<int>(ItemsOf<Kind>().Get(id).countStar);
        return *groups[rarity == 1 ? 0 : rarity == 2 ? 1 : 2];
    }
}

template <class Kind>
void AccessoryUI<Kind>::Open(bool isAnim) {
    GaragePanel::Open(isAnim);
    Init();
}

template <class Kind>
void AccessoryUI<Kind>::Open(bool isAnim, int id) {
    GaragePanel::Open(isAnim);
    Init(id);
}

// A second opening refreshes the cells instead of adding them again, which would show the items
// twice. dicItem keeps the addresses of the cells that Add returns, so the lists must not move or
// drop them while it is in use.
template <class Kind>
void AccessoryUI<Kind>::Init() {
    if (IsBuilt()) return RepairAll();
    if constexpr (Kind::hasNone) {
        Item& none = groups[0]->Add();
        none.Init(0);
        dicItem[0] = &none;
    }
    for (const auto& [id, item] : ItemsOf<Kind>().Items()) {
        Item& cell = GroupOf(id).Add();
        cell.Init(id);
        dicItem[id] = &cell;
    }
}

template <class Kind>
void AccessoryUI<Kind>::Init(int id) {
    Init();
    Item& cell = Cell(id);
    // The index is the cell's position in its own group, so the group it belongs to has to do the
    // scrolling.
    static_cast<List<Item>&>(*cell.Parent()).Reveal(cell.Index());
    SelectItem(id);
    // SelectItem changes the selection in memory; opening on an owned item also saves it.
    if (id != 0 && ItemsOf<Kind>().IsOwned(id)) {
        ItemsOf<Kind>().data.Selected() = id;
        ItemsOf<Kind>().SaveData();
    }
}

template <class Kind>
void AccessoryUI<Kind>::RepairAll() {
    for (const auto& [id, cell] : dicItem) cell->Repair();
}

template <class Kind>
void AccessoryUI<Kind>::RepairItem(int index) {
    if (dicItem.contains(index)) dicItem.at(index)->Repair();
}

// Works before the list was ever opened, as it builds the cells first. An id without a cell is
// replaced by the id of the item the catalogue gives for it; if that has no cell either, at
// throws.
template <class Kind>
typename AccessoryUI<Kind>::Item& AccessoryUI<Kind>::Cell(int id) {
    if (!IsBuilt()) Init();
    return *dicItem.at(dicItem.contains(id) ? id : ItemsOf<Kind>().Get(id).id);
}

// With skin 3 stored, a tap on skin 5, not owned, makes 5 the clicked and the previewed one and
// leaves 3 stored; a tap on skin 4, owned, stores 4 as well. Nothing is saved here: that is left
// to the caller or to SaveAndLeave.
template <class Kind>
void AccessoryUI<Kind>::SelectItem(int index) {
    GaraUIManager& garage = GaraUIManager::Instance();
    auto& catalogue = ItemsOf<Kind>();
    Kind::Clicked(garage) = index;
    if (CanSelect<Kind>(index)) {
        // The old cell is unmarked before the new one is marked, so that selecting the same item
        // again leaves its mark on.
        Cell(catalogue.data.Selected()).SetActiveSelect(false);
        catalogue.data.Selected() = index;
        Cell(index).SetActiveSelect(true);
    }
    int& preview = Kind::Preview(garage);
    // Saves a drawing when the preview already holds the item, as it does after BuyCar.
    if (index != preview) {
        preview = index;
        // A neon is tried on the wheels the player owns, not on wheels that are only being looked at.
        const int wheel = Kind::hasNone ? DataWheelManager::Instance().data.indexSelectWheel : garage.indexWheel;
        garage.RenderCar(garage.indexCar, wheel, garage.indexLevel, garage.indexSkin, garage.indexNeon);
    }
    for (const auto& [id, cell] : dicItem) {
        if (!CanSelect<Kind>(id)) cell->UnClick();
    }
    // The loop passes over the none cell, because CanSelect accepts id 0, so it is reset here.
    if constexpr (Kind::hasNone) Cell(0).UnClick();
    garage.CheckResetButton();
}

template <class Kind>
void AccessoryUI<Kind>::BuyCar(int id) {
    GaraUIManager& garage = GaraUIManager::Instance();
    auto& catalogue = ItemsOf<Kind>();
    // Read before Kind::Buy, which may move the selection; after that the cell to unmark could no
    // longer be told.
    const int before = catalogue.data.Selected();
    Kind::Buy(catalogue, id);
    catalogue.SaveData();
    Cell(before).UnSelect();
    Cell(id).Unlock();
    Kind::Preview(garage) = id;
    const int wheel = Kind::hasNone ? DataWheelManager::Instance().data.indexSelectWheel : garage.indexWheel;
    garage.RenderCar(garage.indexCar, wheel, garage.indexLevel, garage.indexSkin, garage.indexNeon);
    garage.CheckResetButton();
}

// The template bodies stand in this source file, so other files can link only against the kinds
// instantiated here. A new kind needs a line for the cell and one for the list.
template class AccessoryItemUI<SkinKind>;
template class AccessoryItemUI<WheelKind>;
template class AccessoryItemUI<NeonKind>;
template class AccessoryUI<SkinKind>;
template class AccessoryUI<WheelKind>;
template class AccessoryUI<NeonKind>;

} // namespace ribbon
