/*
 * Carries the hub's routes to the top bar and the shared popups, and ties the hub to events raised
 * elsewhere. LateAwake subscribes to the energy signal and fills in the links through which other
 * code asks for a route, while Init sets the mask, the bar and the music for the start of the
 * scene. The routes reach their screens through Get, so the first call to one may also create its
 * screen.
 */
#include "game/ui/UIManager.h"

#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/energy/EnergyManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/ui/ScreenLayer.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UINotEnoughCash.h"
#include "game/ui/UIRate.h"

namespace ribbon {

UIManager::UIManager(Node& node)
    : SingletonAbstract(node),
      objMaskBlock(node.GetScene().AddScreen<Screen>("MaskBlock", ScreenLayer::Mask, Cover::Modal)) {}

void UIManager::LateAwake() {
    // Find may yield null; without an energy manager nothing is subscribed and the rest of the
    // wiring still runs.
    if (EnergyManager* energy = EnergyManager::Find())
        energy->notEnough.Connect(*this, [this] { OpenNotEnoughEnergy(); });
    raceLinks.closeGarageForRace = [this] {
        // Asked first because Get would make a garage merely to close it.
        if (IsShowing<GaraUIManager>()) Get<GaraUIManager>().Close(false);
    };
    links.openDailyQuests.fill = [this] { OpenQuestFromGara(); };
    LinkShop();
}

void UIManager::HideMaskBlock() {
    // The mask may be gone before the other screens when the scene ends.
    if (objMaskBlock) objMaskBlock->SetActive(false);
}

void UIManager::Init() {
    HideMaskBlock();
    // Before the level check, so the counters are filled even when the bar is hidden straight
    // after.
    Get<UIInfoUser>().Init();
    // A new player sees no wallet and hears no menu music until the first race is behind them.
    if (DataLevelManager::Instance().level < 2) return HideUIInfoUser();
    AudioManager::Instance().Menu();
}

void UIManager::ShowUIInfoUser() {
    Get<UIInfoUser>().Show();
}

void UIManager::HideUIInfoUser() {
    Get<UIInfoUser>().Hide();
}

void UIManager::AddCashNoFX(int amount) {
    DataUserManager::Instance().AddCash(amount, true, true);
}

void UIManager::OpenNotEnoughCash() {
    Get<UINotEnoughCash>().Appear(NotificationType::Shop);
}

void UIManager::OpenNotEnoughExpCar() {
    Get<UINotEnoughCash>().Appear(NotificationType::Exp_Car);
}

void UIManager::OpenNotEnoughEnergy() {
    Get<UINotEnoughCash>().Appear(NotificationType::Energy);
}

void UIManager::ShowRate() {
    Get<UIRate>().Show();
}

} // namespace ribbon
