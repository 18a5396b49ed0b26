/*
 * Each route passes its ids to one shared reveal screen, and the initialiser it picks there
 * decides what is revealed and how. OpenUnlock sits on top of the simpler routes: it chooses one
 * by the kind of reward and tells the caller whether a reveal was started.
 */
#include "game/data/RewardItem.h"
#include "game/home/garage/UIUnlockCar.h"
#include "game/ui/UIManager.h"

// The reveal of something newly owned.
namespace ribbon {

void UIManager::OpenUnlockCar(int id) {
    Get<UIUnlockCar>().Init(id, Goods::car);
}

void UIManager::OpenUnlockCar(int id, int skin) {
    Get<UIUnlockCar>().Init(id, skin);
}

void UIManager::OpenUnlockSkin(int id) {
    Get<UIUnlockCar>().Init(id, Goods::skin);
}

void UIManager::OpenUnlockNeon(int id) {
    Get<UIUnlockCar>().Init(id, Goods::neon);
}

void UIManager::OpenUnlockWheel(int id) {
    Get<UIUnlockCar>().Init(id, Goods::wheel);
}

void UIManager::OpenUnlockCarOpenGarage(int id) {
    Get<UIUnlockCar>().InitOpenGarage(id, Goods::car);
}

void UIManager::OpenUnlockCarOpenGarage(int id, int skin, int wheel) {
    Get<UIUnlockCar>().InitAll(id, skin, wheel);
}

void UIManager::OpenUnlockEndGame(int id) {
    Get<UIUnlockCar>().InitLevelProcess(id);
}

void UIManager::OpenUnlockLevelCar(int id) {
    Get<UIUnlockCar>().InitWithLevelUpdate(id);
}

bool UIManager::OpenUnlock(const RewardItem& reward) {
    switch (reward.type) {
        // A car carries its own id and paint. The three kinds below keep their id in `amount`: a
        // skin reward with amount 7 reveals skin 7, not seven skins.
        case Goods::car: OpenUnlockCar(reward.idCar, reward.idSkin); return true;
        case Goods::skin: OpenUnlockSkin(reward.amount); return true;
        case Goods::wheel: OpenUnlockWheel(reward.amount); return true;
        case Goods::neon: OpenUnlockNeon(reward.amount); return true;
        // Nothing has been opened here, so the caller must not wait for a reveal to close.
        default: return false;
    }
}

} // namespace ribbon
