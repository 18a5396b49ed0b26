/*
 * Offers cars for a trial drive in return for a rewarded ad. Showing the screen fills one card for
 * each entry in the try-car manager's map. A tap on a card moves the highlight, while its try
 * button asks for an ad whose reward callback marks the car as tried, hides the screen, logs the
 * event and starts the drive.
 */
#include "game/home/UITryCar.h"

#include "engine/math/Random.h"
#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/home/DataTryCarManager.h"
#include "game/home/HomeUI.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr int kWheelsToDraw = 7; ///< a drive runs on one of the first so many wheel sets
constexpr int kNeonToDraw = 10;  ///< and has one of the first so many neon, 0 being none

} // namespace

ItemTryCar::ItemTryCar(Widget& parent, std::string name) : Widget(parent, std::move(name)) {}

void ItemTryCar::Init(int id, bool tried) {
    idCar = id;
    const CarDataObject& car = CarDataBaseManager::Instance().Get(id);
    txtName.SetText(car.nameObj);
    const TryCarConfig* config = DataTryCarManager::Instance().GetTryCarData(id);
    imgCar.SetSource(config ? config->Picture() : car.Picture());
    uIStar.Init(car.Rarity());
    // Try logs the result of this same test, so the card's look and the analytics event agree
    // about the car.
    const BuyValue value = UITryCar::ValueOf(id);
    objNormal.SetActive(value == BuyValue::lower);
    Set("buyValue", std::string(NameOf(value)));
    ShowTried(tried);
}

void ItemTryCar::ShowTried(bool tried) {
    isTried = tried;
    btnTry.SetInteractable(!tried);
    btnTry.Set("tried", tried);
    txtTry.SetText(tried ? "Tried" : "Try");
}

void ItemTryCar::OnClickSelect() {
    AudioManager::Instance().Change();
    // Clearing comes first because it takes the highlight off every card, this one included; in
    // the other order nothing would stay selected.
    Hub().Get<UITryCar>().OnSelectItem(idCar);
    SetSelected(true);
}

void ItemTryCar::OnClickTry() {
    AudioManager::Instance().Click();
    // The ads ask for nothing more while one is showing, so a double tap pays for one drive.
    if (!isTried) AdsManager::Instance().ShowReward(*this, [this] { Try(); });
}

void ItemTryCar::Try() {
    // The reward arrives later than the tap, so the flag is tested again here and a second reward
    // starts no second drive.
    if (isTried) return;
    const TryCarConfig* config = DataTryCarManager::Instance().GetTryCarData(idCar);
    if (!config) return;
    // Marked only once the config is found: a car without one keeps its button.
    ShowTried(true);
    // A copy, so the drive's look does not depend on what happens to the manager's entry during
    // the calls below.
    const TryCarConfig dressed = *config;
    DataTryCarManager::Instance().SetTriedCar(idCar);
    const BuyValue value = UITryCar::ValueOf(idCar);
    const std::string name = CarDataBaseManager::Instance().Get(idCar).nameObj;
    Hub().Get<UITryCar>().Hide(true);
    FirebaseCtrl::Instance().LogEventTryCar(value, name);
    UITryCar::StartTry(dressed);
}

UITryCar::UITryCar() : AnimatedScreen("UITryCar") {}

void UITryCar::Show() {
    DataTryCarManager& tryCars = DataTryCarManager::Instance();
    tryCars.canShowUI = false;
    const std::map<int, bool>& cars = tryCars.GetTryCarData();
    itemTryCars.Resize(static_cast<int>(cars.size()));
    int index = 0;
    // The map runs in ascending order of id, so the first card, highlighted below, is the car with
    // the lowest id.
    for (const auto& [id, tried] : cars) itemTryCars[index++].Init(id, tried);
    // The id is ignored; the call only clears highlights left from an earlier showing.
    OnSelectItem(-1);
    if (itemTryCars.Count() > 0) itemTryCars[0].SetSelected(true);
    PlayIn(Mask::Held);
}

void UITryCar::Hide(bool /*isTryCar*/) {
    PlayOut();
}

void UITryCar::OnClickClose() {
    // Without this, a tap while the screen is not open would log another refusal.
    if (!IsOpen()) return;
    FirebaseCtrl::Instance().LogEventTryCar(BuyValue::none, "None");
    Hide(false);
}

void UITryCar::OnSelectItem(int /*idCar*/) {
    for (ItemTryCar& item : itemTryCars) item.SetSelected(false);
}

BuyValue UITryCar::ValueOf(int idCar) {
    // An id that is not in the high list counts as lower, even if it is unknown.
    return std::ranges::find(CarDataBaseManager::listCarTryHigh, idCar) != CarDataBaseManager::listCarTryHigh.end()
               ? BuyValue::higher
               : BuyValue::lower;
}

void UITryCar::StartTry(const TryCarConfig& config) {
    // Level and skin come from the config, while wheels and neon are drawn anew for each drive.
    GameManager::Instance().StartTryCar(config.idCar, Rng().Range(0, kWheelsToDraw), config.indexLevel,
                                        config.indexSkin, Rng().Range(0, kNeonToDraw));
    // The pre-race HUD, whatever the current stage: a trial is never a boss's race.
    UIManager& hub = Hub();
    hub.Get<HomeUI>().DisApeear();
    hub.HideUIInfoUser();
    hub.Get<UIMainGameplay>().Init();
}

} // namespace ribbon
