/*
 * Offers cars for cash on a row of cards and previews the chosen one in the garage. Show pairs the
 * buyable car ids with the loaded cards by position. A tap on a card goes through the panel, which
 * lowers all cards and has the garage render the car, while a purchase is written by the card
 * itself to the car, skin and user data. The reveal then runs on the hub after a delay.
 */
#include "game/home/UIBuyNewCar.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/DataWheelManager.h"
#include "game/home/DataSuggestBuyCarManager.h"
#include "game/home/HomeUI.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kLift = 26;      ///< units that a selected card rises
constexpr int kPreviewLevel = 2; ///< the transform level in which a suggested car is shown off

const std::vector<BuyCarCard>& Cards() {
    return Content().Load<std::vector<BuyCarCard>>("Data/BuyNewCar");
}

} // namespace

ItemBuyCar::ItemBuyCar(Widget& parent, std::string name) : Widget(parent, std::move(name)) {}

// The car's position in listCarCanBuy chooses its skin from the card: the third car gives index 2,
// and a car not in the list gives 0. The card's listSkin needs an entry at that index.
int ItemBuyCar::SkinPick(int id) {
    const auto& cars = CarDataBaseManager::listCarCanBuy;
    const auto found = std::ranges::find(cars, id);
    return found == cars.end() ? 0 : static_cast<int>(found - cars.begin());
}

std::string ItemBuyCar::MaxSpeedText(int id) {
    const float top = CarDataBaseManager::Instance().Get(id).TopStat(StatLine::Speed);
    return fmt::format("UP TO <size=68>{0}</size> KPM", static_cast<int>(top));
}

void ItemBuyCar::Init(int id, const BuyCarCard& card) {
    idCar = id;
    idSkin = card.listSkin[SkinPick(id)];
    buyValue = card.buyValue;
    const CarDataObject& car = CarDataBaseManager::Instance().Get(id);
    txtName.SetText(car.nameObj);
    imgCar.SetSource(car.Picture(kPreviewLevel, idSkin));
    imgStar.SetValue(car.cdb.countStar / 3);
    txtPrice.SetNumber(static_cast<long long>(car.prices.priceFloat));
    txtMaxSpeed.SetText(MaxSpeedText(id));
    objNormal.SetActive(buyValue == BuyValue::lower);
    objEpic.SetActive(buyValue == BuyValue::higher);
}

void ItemBuyCar::AnimSelect() {
    // Stops an animation still running, so that two do not move the card at once.
    StopTasks();
    Animate(MoveTo(rectObject, {0, -kLift}, 0.15f, Ease::OutBack))
        .With(ScaleTo(rectObject, 1.05f, 0.075f))
        .Then(Call([this] { objSelect.SetActive(true); }))
        .Then(ScaleTo(rectObject, 1, 0.075f, Ease::InQuad))
        .Unscaled();
}

void ItemBuyCar::AnimDeselect() {
    StopTasks();
    // The select mark lights only after the rise, so a card without it is either at rest or was
    // cut off on its way up. It is put back at once, with nothing to animate.
    if (!objSelect.IsActive()) {
        rectObject.SetOffset({0, 0});
        rectObject.SetScale(1);
        return;
    }
    Animate(MoveTo(rectObject, {0, 0}, 0.15f, Ease::InBack))
        .With(ScaleTo(rectObject, 1, 0.15f))
        .Unscaled()
        .OnComplete([this] { objSelect.SetActive(false); });
}

void ItemBuyCar::OnClickSelect() {
    AudioManager::Instance().Change();
    if (IsSelected()) return GaraUIManager::Instance().OnClickCancelSuggestCar();
    // This lowers every card, this one included, so it has to come before AnimSelect.
    Hub().Get<UIBuyNewCar>().OnSelectItem(idCar, idSkin);
    AnimSelect();
}

void ItemBuyCar::OnClickBuy() {
    AudioManager::Instance().Click();
    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    // A car that is already the player's cannot be paid for again, however fast the taps.
    if (cars.IsOwned(idCar)) return;
    // Cut to a whole number just as Init does for the label, so the price charged is the price
    // shown. Cash equal to the price is enough, and up to here nothing has been changed.
    const int price = static_cast<int>(cars.Get(idCar).prices.priceFloat);
    DataUserManager& user = DataUserManager::Instance();
    if (price > user.data.cash) return Hub().OpenNotEnoughCash();

    cars.StateOf(idCar).isUnlock = true;
    CarSkinDatabaseManager& skins = CarSkinDatabaseManager::Instance();
    skins.StateOf(idSkin).isUnlock = true;
    skins.SaveData();
    cars.SaveData();
    FirebaseCtrl::Instance().LogEventBuyCar(DataSuggestBuyCarManager::Instance().methodShow, buyValue);
    user.UseCash(price, false, true);
    Hub().Get<UIInfoUser>().AnimationUseItem(price, btnBuy, Goods::cash, 1);

    // Owned by the hub, which outlives the panel: closing the panel meanwhile neither loses the reveal nor the mask.
    UIManager& hub = Hub();
    hub.ShowMaskBlock();
    // Copied so that the delayed call does not touch this card, which a later Show may have
    // refilled with another car.
    const int car = idCar;
    const int skin = idSkin;
    hub.AfterUnscaled(UIBuyNewCar::kRevealDelay, [car, skin] {
        Hub().HideMaskBlock();
        Hub().OpenUnlockCar(car, skin);
    });
}

UIBuyNewCar::UIBuyNewCar() : AnimatedScreen("UIBuyNewCar") {
    anim.AddState("IdleNewCar", 2).Loop();
}

void UIBuyNewCar::Show() {
    const std::vector<int> ids = CarDataBaseManager::Instance().GetBuyNewCar();
    const std::vector<BuyCarCard>& cards = Cards();
    // The shorter list sets the number of cards, so both lookups below stay in range: 3 ids and 2
    // cards give 2 items.
    itemBuyCars.Resize(static_cast<int>(std::min(ids.size(), cards.size())));
    for (ItemBuyCar& item : itemBuyCars) item.Init(ids[item.Index()], cards[item.Index()]);
    // Clears a selection left from an earlier showing.
    HideAllSelected();
    txtTitle.SetText(SUGGESTCAR);
    PlayIn();
}

void UIBuyNewCar::OnShowDone() {
    anim.Play("IdleNewCar");
}

void UIBuyNewCar::HideAllSelected() {
    for (ItemBuyCar& item : itemBuyCars) item.AnimDeselect();
}

void UIBuyNewCar::OnSelectItem(int idCar, int idSkin) {
    HideAllSelected();
    GaraUIManager& garage = GaraUIManager::Instance();
    garage.RestCamCar();
    garage.SetActiveLevelCarSuggest(true);
    // The suggested car is shown at the preview level but with the wheel and neon the player has
    // selected.
    garage.RenderCar(idCar, DataWheelManager::Instance().data.indexSelectWheel, kPreviewLevel, idSkin,
                     DataNeonManager::Instance().data.indexSelectCarNeon);
    garage.ShowMetricCar(idCar);
}

void UIBuyNewCar::Hide(bool isBuyCar) {
    if (!IsOpen()) return;
    // A purchase was already logged by OnClickBuy, so only leaving without one is logged here, as
    // BuyValue::none.
    if (!isBuyCar)
        FirebaseCtrl::Instance().LogEventBuyCar(DataSuggestBuyCarManager::Instance().methodShow, BuyValue::none);
    PlayOut();
    HomeUI::Instance().ActiveCanvaseGroup();
}

void UIBuyNewCar::OnClickClose() {
    // Hide makes the same check, but without this one a tap on a closed panel would still close
    // the garage.
    if (!IsOpen()) return;
    Hide(false);
    GaraUIManager::Instance().Close(true);
}

void UIBuyNewCar::OpenNotCash() {
    Hub().OpenNotEnoughCash();
}

} // namespace ribbon
