/*
 * Reveals one new item and, when closed, decides where the player goes next. All the Init forms
 * pass through Appear, which records the item and the two flags of its origin, and then fill the
 * view by ShowCar or ShowItem. Disappear reads those flags back together with what other screens
 * are showing, while OnHideDone runs later, when the screen has finished leaving. The 3D stand is
 * built for the first car and reused after that.
 */
#include "game/home/garage/UIUnlockCar.h"

#include "game/cars/CarRender.h"
#include "game/cars/CarStudio.h"
#include "game/cars/RotateCarRender.h"
#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataWheelManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kTurnPerFrame = 0.6f; ///< degrees
constexpr Vec2 kStandAngle{-38, 12};

std::string TitleOf(Goods goods) {
    switch (goods) {
        case Goods::skin: return "NEW PAINT!";
        case Goods::wheel: return "NEW WHEELS!";
        case Goods::neon: return "NEW NEON!";
        default: return "NEW CAR!";
    }
}

GarageTypeUI TabOf(Goods goods) {
    switch (goods) {
        case Goods::skin: return GarageTypeUI::Skin;
        case Goods::neon: return GarageTypeUI::Neon;
        case Goods::wheel: return GarageTypeUI::Wheel;
        default: return GarageTypeUI::Car;
    }
}

} // namespace

UIUnlockCar::UIUnlockCar() : SingletonAbstract("UIUnlockCar", "UIUnlockedCar") {}

// Clearing onClosed here means that a caller has to register its action after the Init call, or it
// is lost. _id_skin is left alone, so the forms that take a paint can set it before.
void UIUnlockCar::Appear(bool openFromRwProcess, bool openGarage, int id, Goods goods) {
    _isOpenFromRwProcess = openFromRwProcess;
    isOpenGarage = openGarage;
    _id = id;
    goods1 = goods;
    onClosed = {};
    txtTitle.SetText(TitleOf(goods));
    PlayIn();
    AudioManager::Instance().Unlock();
}

void UIUnlockCar::Init(int id, Goods goods) {
    Appear(false, false, id, goods);
    goods == Goods::car ? ShowCar(id, 0, CarDataBaseManager::Instance().Get(id).idSkinBasic) : ShowItem(id, goods);
}

void UIUnlockCar::Init(int idcar, int idskin) {
    _id_skin = idskin;
    Appear(false, false, idcar, Goods::car);
    ShowCar(idcar, 0, idskin);
}

void UIUnlockCar::InitOpenGarage(int id, Goods goods) {
    Appear(false, true, id, goods);
    goods == Goods::car ? ShowCar(id, 0, CarDataBaseManager::Instance().Get(id).idSkinBasic) : ShowItem(id, goods);
}

void UIUnlockCar::InitAll(int idcar, int idskin, int /*idwheel*/) {
    _id_skin = idskin;
    Appear(false, true, idcar, Goods::car);
    ShowCar(idcar, 0, idskin);
}

void UIUnlockCar::InitWithLevelUpdate(int id) {
    Appear(false, false, id, Goods::car);
    ShowCar(id, CarDataBaseManager::Instance().StateOf(id).level,
            CarSkinDatabaseManager::Instance().data.indexSelectSkin);
}

void UIUnlockCar::InitLevelProcess(int id) {
    Appear(true, false, id, Goods::car);
    ShowCar(id, 0, CarDataBaseManager::Instance().Get(id).idSkinBasic);
}

void UIUnlockCar::ShowCar(int id, int level, int skin) {
    // ShowCar and ShowItem set the same three parts in opposite ways, as one screen serves both
    // kinds and would otherwise keep the part shown last.
    matric.SetActive(true);
    objcarImage.SetActive(true);
    objskinImage.SetActive(false);
    RenderCar(id, level, skin);
    ShowMatric(id);
}

void UIUnlockCar::ShowItem(int id, Goods goods) {
    matric.SetActive(false);
    objcarImage.SetActive(false);
    objskinImage.SetActive(true);
    if (goods == Goods::wheel) {
        skinImage.SetSource(DataWheelManager::Instance().Get(id).Picture());
        nametxt.SetText(DataWheelManager::Instance().Get(id).nameObj);
    } else if (goods == Goods::neon) {
        skinImage.SetSource(DataNeonManager::Instance().Get(id).Picture());
        nametxt.SetText(DataNeonManager::Instance().Get(id).nameObj);
    } else {
        skinImage.SetSource(CarSkinDatabaseManager::Instance().Get(id).Picture());
        nametxt.SetText(CarSkinDatabaseManager::Instance().Get(id).nameObj);
    }
}

void UIUnlockCar::RenderCar(int id, int level, int skin) {
    if (!studio) {
        studio = &GetScene().Root().AddChild("UnlockStudio");
        Camera& camera = SetUpCarStudio(*studio, kStandAngle);
        // Backing 9.5 units along its own forward axis from a point half a unit above the origin
        // keeps that point in the centre of the picture, whatever kStandAngle is.
        camera.GetNode().SetPosition(Vec3(0, 0.5f, 0) - camera.GetNode().Forward() * 9.5f);
        Node& stand = studio->AddChild("Stand");
        stand.Add<RotateCarRender>(kTurnPerFrame);
        car = &stand.Add<CarRender>();
        objcarImage.SetCamera(&camera);
    }
    studio->SetActive(true);
    // The stand always shows the plain wheels: the car is the news, not what it was last fitted with.
    car->RenderCar(id, 0, level, skin, 0);
}

void UIUnlockCar::ShowMatric(int id) {
    matric.Init(id);
}

void UIUnlockCar::OnHideDone() {
    // The stand stays on until the screen has left, so the car is still drawn while it plays out.
    if (studio) studio->SetActive(false);
    // The action is taken out before it runs, so it runs once, and an action that opens a new
    // reveal can register another without it being wiped.
    if (Action action = std::exchange(onClosed, {})) action();
}

void UIUnlockCar::Disappear() {
    if (!IsOpen()) return;
    PlayOut();
    UIManager& hub = UIManager::Instance();
    const MenuLinks& links = hub.links;
    // A deal's car bought in the shop leads out of it, whatever else lies beneath.
    if (isOpenGarage) links.closeShopToGara();
    // The first match wins, so a car from the reward bar goes on to its race even if a suggestion
    // is showing. An item from a level reward opens its own tab, say Wheel for a wheel set. With
    // no match the screen just closes.
    if (_isOpenFromRwProcess) {
        links.reInitMap();
        hub.ShowUnlockCar(GarageTypeUI::Car, _id);
    } else if (links.isSuggestionShowing()) {
        links.hideSuggestion(true);
        hub.OpenGara(_id, _id_skin, DataWheelManager::Instance().data.indexSelectWheel);
    } else if (links.isLevelRewardShowing()) {
        links.hideLevelReward();
        hub.ShowUnlockCar(TabOf(goods1), _id);
    } else if (isOpenGarage) {
        links.homeDisappear();
        hub.Get<GaraUIManager>().Appear(GarageTypeUI::Car, _id, StateUI::Garage);
    }
}

} // namespace ribbon
