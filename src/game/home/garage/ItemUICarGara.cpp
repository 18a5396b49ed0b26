/*
 * Draws one car's cell and carries out its purchase. Init and Repair both end in ShowState, which
 * picks one of three looks from ownership, level and currency, while the click and select methods
 * change only parts of that look between full redraws. Both purchases finish in the car list's
 * BuyCar: cash at once, ads after enough rewarded views. The count of views lives in the cell and
 * is written back to the car's saved state, so Init must run before the cell is shown or tapped.
 */
#include "game/home/garage/ItemUICarGara.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataUserManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

CarDataBaseManager& Cars() {
    return CarDataBaseManager::Instance();
}

std::string AdsText(int watched, float needed) {
    return fmt::format("{}/{}", watched, needed);
}

} // namespace

ItemUICarGara::ItemUICarGara(Widget& parent, std::string name) : Button(parent, std::move(name)) {
    OnClick([this] { ClickMe(); });
}

void ItemUICarGara::Init(int index) {
    id = index;
    // The saved value holds the ads already watched, so progress carries on when the list is built
    // again.
    ads = static_cast<int>(Cars().StateOf(id).value);
    ShowState(DataMapManager::Instance().GetLevelUnlockItem());
    txtNameCar.SetText(Cars().Get(id).nameObj);
}

void ItemUICarGara::Repair() {
    ShowState(DataLevelManager::Instance().level);
}

void ItemUICarGara::ShowState(int level) {
    const CarDataObject& car = Cars().Get(id);
    const bool owned = Cars().IsOwned(id);
    imgStar.SetValue(car.cdb.countStar / 3);
    CheckNoti();
    // The level lock is tested before any price. With levelUnlock 5, an unowned car at level 4
    // shows "Level 5" and no button; at level 5 it falls through to the sale branch. An owned car
    // skips the lock at any level.
    if (!owned && level < car.levelUnlock) {
        SetLook("locked");
        imgCar.SetSource(car.Picture());
        buttonCoin.SetActive(false);
        buttonAds.SetActive(false);
        objSelect.SetActive(false);
        objLock.SetActive(true);
        SetText(txtNoti, fmt::format("Level {}", car.levelUnlock));
        SetOutline("default");
    } else if (owned) {
        const bool selected = Cars().data.indexSelectCar == id;
        buttonCoin.SetActive(false);
        buttonAds.SetActive(false);
        HideText();
        objLock.SetActive(false);
        objSelect.SetActive(selected);
        SetLook(selected ? "selected" : "owned");
        ShowPicture();
        SetOutline(selected ? "active" : "default");
    } else {
        SetOutline("default");
        SetLook("locked");
        objSelect.SetActive(false);
        objLock.SetActive(true);
        imgCar.SetSource(car.Picture());
        // A car has one currency, so at most one of the two buttons shows; a limited car gets
        // neither and shows its level instead.
        buttonCoin.SetActive(car.prices.currency == Currency::coin);
        buttonAds.SetActive(car.prices.currency == Currency::ads);
        // The highlights inside the buttons start off and come on only when the cell is tapped.
        imageBtCoin.SetActive(false);
        imageBtAds.SetActive(false);
        if (car.prices.currency == Currency::coin) SetText(txtValue, fmt::format("{}", car.prices.priceFloat));
        if (car.prices.currency == Currency::ads) SetText(txtValue, AdsText(ads, car.prices.priceFloat));
        if (car.prices.currency == Currency::limited) SetText(txtNoti, fmt::format("Level {}", car.levelUnlock));
    }
}

void ItemUICarGara::ShowPicture() {
    const CarDataObject& car = Cars().Get(id);
    imgCar.SetSource(car.Picture(Cars().StateOf(id).level));
}

// Hides both labels first, so a price and a note never show together.
void ItemUICarGara::SetText(Text& text, const std::string& value) {
    HideText();
    text.SetText(value);
    text.SetActive(true);
}

void ItemUICarGara::HideText() {
    txtValue.SetActive(false);
    txtNoti.SetActive(false);
}

void ItemUICarGara::CheckNoti() {
    objNoti.SetActive(Cars().IsNotiCar(id));
}

void ItemUICarGara::ClickMe() {
    AudioManager::Instance().Change();
    // Runs before the highlights below, so they are laid over whatever outline the selection
    // leaves on this cell.
    GaraUIManager::Instance().Cars().SelectItem(id);
    const CarDataObject& car = Cars().Get(id);
    const int cash = DataUserManager::Instance().data.cash;
    if (car.prices.currency == Currency::coin) {
        imageBtCoin.SetActive(true);
        // Exact cash is enough: at a price of 500, 500 in hand is affordable, while 499 gives the
        // "deactive" outline.
        const bool affordable = car.prices.priceFloat <= static_cast<float>(cash);
        if (!affordable) SetOutline("deactive");
        if (affordable && car.levelUnlock < DataLevelManager::Instance().level) SetOutline("active");
        buttonCoin.Set("affordable", affordable);
    } else if (car.prices.currency == Currency::ads) {
        SetOutline("active");
        imageBtAds.SetActive(true);
        buttonAds.Set("affordable", true);
    }
    AdsManager::Instance().ShowForceAds(AddButton::gameplay_gara_click);
}

void ItemUICarGara::UnClick() {
    SetOutline("default");
    imageBtCoin.SetActive(false);
    imageBtAds.SetActive(false);
}

// Leaves the cell in the owned look, so it suits only a car that is owned; an unowned one would
// lose its lock and buttons.
void ItemUICarGara::UnSelect() {
    SetOutline("default");
    SetLook("owned");
    buttonCoin.SetActive(false);
    buttonAds.SetActive(false);
    objLock.SetActive(false);
    objSelect.SetActive(false);
    ShowPicture();
}

// Sets the owned and selected look directly, without reading the saved state; the outline stays as
// it was.
void ItemUICarGara::Unlock() {
    HideText();
    SetLook("selected");
    buttonCoin.SetActive(false);
    buttonAds.SetActive(false);
    objLock.SetActive(false);
    objSelect.SetActive(true);
    ShowPicture();
}

void ItemUICarGara::SetActiveSelect(bool value) {
    objSelect.SetActive(value);
    SetLook(value ? "selected" : "owned");
    ShowPicture();
}

void ItemUICarGara::BuyMe() {
    AudioManager::Instance().Click();
    const Price& price = Cars().Get(id).prices;
    // A second tap that came in the same frame finds the car already bought.
    if (price.currency != Currency::coin || Cars().IsOwned(id)) return;
    GaraUIManager& garage = GaraUIManager::Instance();
    if (price.priceFloat > static_cast<float>(DataUserManager::Instance().data.cash)) return garage.OpenNotCash();
    // The car is granted before the cash is taken, and the unlock screen is handed to PayCash as a
    // callback. The id is copied into it, so the callback doesn't depend on this cell.
    garage.Cars().BuyCar(id);
    garage.PayCash(Rect(), static_cast<int>(price.priceFloat),
                   [car = id] { UIManager::Instance().OpenUnlockCar(car); });
}

void ItemUICarGara::BuyAds() {
    AudioManager::Instance().Click();
    // The count moves only inside the reward callback, so tapping the button alone earns nothing.
    // Ownership is tested there because the car may have been bought by then.
    AdsManager::Instance().ShowReward(*this, [this] {
        if (Cars().IsOwned(id)) return;
        const float needed = Cars().Get(id).prices.priceFloat;
        SetText(txtValue, AdsText(++ads, needed));
        // With 3 ads needed and 2 watched, this view makes the label "3/3" and grants the car; an
        // earlier view only saves the new count.
        if (static_cast<float>(ads) >= needed) {
            GaraUIManager::Instance().Cars().BuyCar(id);
            UIManager::Instance().OpenUnlockCar(id);
        } else {
            Cars().StateOf(id).value = static_cast<float>(ads);
            Cars().SaveData();
        }
        FirebaseCtrl::Instance().LogEventShowAdsCar();
        FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, AdPosRw::get_car_shop);
    });
}

} // namespace ribbon
