/*
 * Runs the upgrade tab as two views of one car, the rows and the transform view, of which one
 * shows at a time. Appear picks the view by CanUpgradeLevelCar; later a ShowLevelUpCar event can
 * bring the transform view, and a finished transform brings the rows back. Only the view about to
 * show is filled, so a switch has to fill it first. The hub's mask covers these moves: coming and
 * going track it in holdsMask, while SwitchView and OnClickLevelUp pair their own show and hide.
 */
#include "game/home/garage/UpgradeUI.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/energy/EnergyManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kViewSwitch = 0.2f;     ///< seconds under the mask while a view comes in
constexpr int kSpecialPerTransform = 2; ///< added to each special line
constexpr int kCashForAnAd = 100;

CarDataBaseManager& Cars() {
    return CarDataBaseManager::Instance();
}

int LinesTotal(const CarBaseChil& state) {
    return state.valueLevelUpgrade[0] + state.valueLevelUpgrade[1] + state.valueLevelUpgrade[2];
}

} // namespace

UpgradeUI::UpgradeUI(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    anim.AddState("appear", 0.45f).OnEnd([this] { ActiveCanvasGroup(); });
    anim.AddState("disappear", 0.25f).OnEnd([this] { Deactive(); });
    anim.AddState("idle");
    anim.AddState("ShowUpgradeDetail", 0.35f);
    anim.AddState("ShowLevelupCar", 0.35f);
    SetActive(false);
}

// With levelUpgrade 5, half is 7.5 rounded up to 8, and the full total is 15. At 8 the car waits
// only while its level is 0, so after the first transform the lines go on; at 15 it waits until
// the top level. The tests are for equality, so the climb has to stop at exactly 8 for the first
// transform to be asked for.
bool UpgradeUI::CanUpgradeLevelCar(int idCar) {
    const CarBaseChil& state = Cars().StateOf(idCar);
    const int top = Cars().Get(idCar).levelUpgrade;
    const int total = LinesTotal(state);
    const int half = static_cast<int>(std::ceil(3.0 * top * 0.5));
    // The top level has no transform beyond it, whatever the lines say.
    if (state.level >= kTopTransformLevel) return false;
    if (total == half) return state.level == 0;
    return total == 3 * top;
}

int UpgradeUI::ExpCarNeed(int idCar) {
    const CarDataObject& car = Cars().Get(idCar);
    return Cars().configTransformCar.at(car.Rarity()).configs.at(Cars().StateOf(idCar).level).expCarNeed;
}

void UpgradeUI::OnEnable() {
    EventManager::Instance().AddEvent(EventName::ShowLevelUpCar, *this, &UpgradeUI::OnShowLevelCar);
}

void UpgradeUI::OnDisable() {
    if (EventManager* events = EventManager::Find()) {
        events->RemoveEvent(EventName::ShowLevelUpCar, *this, &UpgradeUI::OnShowLevelCar);
    }
}

void UpgradeUI::Appear(int _id, bool isanim, StateUI stateUI) {
    SetActive(true);
    if (isanim) {
        anim.Play("appear");
        // Shown once per hold: coming back in the middle of a disappear keeps the mask already
        // held, and a single ActiveCanvasGroup at the end lets it go.
        if (!holdsMask) UIManager::Instance().ShowMaskBlock();
        holdsMask = true;
    } else {
        // Standing still at once ends a coming or going whose end would have let the mask go.
        anim.Play("idle");
        ActiveCanvasGroup();
    }

    const bool play = stateUI == StateUI::Play;
    btnAddCash.SetActive(!play);
    btnAddCashLevelUp.SetActive(!play);
    // Before a race both views lead on to it, and back home.
    btnNext.SetActive(play);
    btnPlay.SetActive(play);
    btnPlayLevelUp.SetActive(play);
    btnNextLevelUp.SetActive(play);

    idCar = _id;
    objLevelUpCar.SetActive(false);
    objUpgradeDetail.SetActive(false);
    if (CanUpgradeLevelCar(idCar)) {
        InitLevelUpCar();
        objLevelUpCar.SetActive(true);
        txtTitle.SetText(TRANSFORM);
    } else {
        InitRows();
        objUpgradeDetail.SetActive(true);
        txtTitle.SetText(UPGRADE);
    }
}

void UpgradeUI::ActiveCanvasGroup() {
    // The flag is cleared as it is read, so calls from the animation ends and from Appear hide the
    // mask at most once for each show.
    if (std::exchange(holdsMask, false)) UIManager::Instance().HideMaskBlock();
}

void UpgradeUI::Disappear() {
    if (!IsActive()) return;
    anim.Play("disappear");
    if (!holdsMask) UIManager::Instance().ShowMaskBlock();
    holdsMask = true;
}

void UpgradeUI::Deactive() {
    SetActive(false);
    ActiveCanvasGroup();
}

void UpgradeUI::InitRows() {
    for (ItemUpgradeCar& row : itemUpgradeCars) row.Init(idCar);
    for (ItemUpgradeCoreUI& row : itemUpgradeCores) row.Init(idCar);
}

void UpgradeUI::InitLevelUpCar() {
    const CarDataObject& car = Cars().Get(idCar);
    const int level = Cars().StateOf(idCar).level;
    const int skin = CarSkinDatabaseManager::Instance().data.indexSelectSkin;
    txtNameCar.SetText(car.nameObj);
    imgCurrentLevelCar.SetSource(car.Picture(level, skin));
    imgNextLevelCar.SetSource(car.Picture(std::min(level + 1, kTopTransformLevel), skin));
    // Levels are stored from 0, so level 0 reads LEVEL 1 going on to LEVEL 2.
    txtLevelCurrent.SetText(fmt::format("LEVEL {}", level + 1));
    txtLevelNext.SetText(fmt::format("LEVEL {}", level + 2));
    for (int line = 0; line < StatLine::Count; ++line) {
        const float value = Cars().Stat(idCar, line);
        txtStatsCurrentCar[line].SetText(fmt::format("{}", value));
        // The preview adds the same 2 that OnClickLevelUp puts on each special line, so a stat of
        // 10 promises 12.
        txtStatsNextCar[line].SetText(fmt::format("{}", value + kSpecialPerTransform));
    }
    txtExpCarNeed.SetNumber(ExpCarNeed(idCar));
}

void UpgradeUI::SwitchView(bool transform) {
    UIManager& hub = UIManager::Instance();
    hub.ShowMaskBlock();
    objLevelUpCar.SetActive(transform);
    objUpgradeDetail.SetActive(!transform);
    anim.Play(transform ? "ShowLevelupCar" : "ShowUpgradeDetail");
    txtTitle.SetText(transform ? TRANSFORM : UPGRADE);
    // The callback keeps nothing of the tab and looks the hub up again, as it may be gone by then.
    AfterUnscaled(kViewSwitch, [] {
        if (UIManager* mask = UIManager::Find()) mask->HideMaskBlock();
    });
}

void UpgradeUI::OnShowLevelCar(const EventData&) {
    if (!CanUpgradeLevelCar(idCar)) return;
    InitLevelUpCar();
    SwitchView(true);
}

void UpgradeUI::OnClickLevelUp() {
    // A second tap in the same frame finds the show begun.
    if (transforming || !CanUpgradeLevelCar(idCar)) return;
    const int need = ExpCarNeed(idCar);
    AudioManager::Instance().Click();
    DataUserManager& user = DataUserManager::Instance();
    if (user.data.expCar < need) return UIManager::Instance().OpenNotEnoughExpCar();

    // The experience is spent only after the check above, and the new level is stored before the
    // garage plays its show. The mask and the transforming flag stay on until the callback, which
    // refreshes the stats and the button text and brings in the rows.
    user.UseExpCar(need, true, true);
    UIManager::Instance().ShowMaskBlock();
    transforming = true;
    CarBaseChil& state = Cars().StateOf(idCar);
    for (int& special : state.valuelevelSpecial) special += kSpecialPerTransform;
    ++state.indexStar;
    state.level = std::min(state.level + 1, kTopTransformLevel);
    GaraUIManager& garage = GaraUIManager::Instance();
    garage.indexLevel = state.level;
    garage.ActionMaxCar([this] {
        transforming = false;
        GaraUIManager& shown = GaraUIManager::Instance();
        shown.ShowMetricCar(idCar);
        shown.ChangeTextLevelBTN(shown.indexLevel);
        UIManager::Instance().HideMaskBlock();
        ShowAnimDetailUpgrade();
    });
    // Saved here and not in the callback, so that the save does not depend on the show reaching
    // its end.
    Cars().SaveData();
}

void UpgradeUI::ShowAnimDetailUpgrade() {
    // If Appear opened on the transform view, the rows have not been filled for this car yet.
    InitRows();
    SwitchView(false);
}

void UpgradeUI::OnClickAddCash() {
    AudioManager::Instance().Click();
    // The cash animation starts from the button of the view shown at the tap. That button is a
    // member, so the reference still holds after this function returns.
    Widget& from = objLevelUpCar.IsActive() ? static_cast<Widget&>(btnAddCashLevelUp) : btnAddCash;
    AdsManager::Instance().ShowReward(*this, [&from] {
        UIManager::Instance().Get<UIInfoUser>().AnimationAddItem(kCashForAnAd, from, Goods::cash);
        DataUserManager::Instance().AddCash(kCashForAnAd, false, true);
        FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, AdPosRw::get_more_coin);
    });
}

void UpgradeUI::OnClickPlay() {
    AudioManager::Instance().Click();
    EnergyManager::Instance().UseEnergy([] {
        const MenuLinks& links = UIManager::Instance().links;
        links.reInitMap();
        links.openUiGamePlay(true);
    });
}

void UpgradeUI::OnClickNext() {
    GaraUIManager::Instance().Close(true);
}

} // namespace ribbon
