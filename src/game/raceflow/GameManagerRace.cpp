// The race manager's running race: the start, the live place, the finishing places and the nitro button.

#include "game/core/AudioManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataUserManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

/// The last stage whose start has an event of its own, and the last whose start also counts toward the first steps.
constexpr int kLastStageWithPlayEvent = 30;
constexpr int kLastStageWithGameplayEvent = 3;
/// Nitro that a rewarded ad gives.
constexpr int kNitroForAd = 2;

} // namespace

bool GameManager::IsAhead(const CarController& car, const CarController& other) {
    // Distances count from the start of the lap, so the lap must come first, or the leader would read last as soon
    // as it begins a new one.
    if (car.isWin != other.isWin) return car.isWin;
    if (car.isWin) return car.pos < other.pos;
    if (car.CurLap != other.CurLap) return car.CurLap > other.CurLap;
    return car.distanceFromStartRealty > other.distanceFromStartRealty;
}

void GameManager::StartButton() {
    // A trial is offered no boosters.
    if (gameState == GameState::menu && !isTryCar && boosterOffer && boosterOffer()) return;

    SetGameState(GameState::gameplay);
    if (curLevelmap) curLevelmap->InitObstacleWhenStart();
    player->CallStart();
    player->InitShield();
    player->SetActiveFakeReflection(true);
    for (int rival = 0; rival < kRivalCount; ++rival) {
        CallHook(rivals.resetTimeBehindPlayer, rival);
        enemyArray[rival]->timeForwardPlayer = 0;
    }
    for (CarController* rival : enemyArray) {
        rival->CallStart();
        // A rival that nobody drives would stand on the grid in the player's way: it sits the race out.
        if (!rivals.initDriver) rival->HideEnemy();
    }
    posEndGame = 0;

    UIManager& hub = Hub();
    hub.OnGamePlay();
    hub.HideUIInfoUser();
    AudioManager& audio = AudioManager::Instance();
    audio.InGame();
    // The end of the last race silenced the cars, and only the garage would bring them back.
    audio.BackFromShop();
    hub.isShowUIInfoBoss = false;

    const int stage = DataMapManager::Instance().GetLevelCurrentMap();
    FirebaseCtrl& analytics = FirebaseCtrl::Instance();
    if (stage <= kLastStageWithPlayEvent) analytics.LogEventGamePlay(stage);
    if (stage <= kLastStageWithGameplayEvent) analytics.LogEventGamePlayLevel(stage);
    analytics.LogEventLevel(stage, ActionInLevel::start);
}

int GameManager::GetPos() const {
    if (DataMapManager::Instance().IsBossRace()) return IsAhead(*enemyArray[0], *player) ? 1 : 0;
    return static_cast<int>(
        std::ranges::count_if(enemyArray, [this](const CarController* car) { return IsAhead(*car, *player); }));
}

bool GameManager::CheckNitro() const {
    return player->isNitro;
}

void GameManager::CallNitro() {
    if (!player) return;
    DataUserManager& user = DataUserManager::Instance();
    if (user.data.nitro <= 0) {
        AdsManager::Instance().ShowReward(*this, [this] {
            FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, AdPosRw::nitro_ingame);
            DataUserManager& wallet = DataUserManager::Instance();
            wallet.data.nitro += kNitroForAd;
            wallet.SaveDataUser();
            const auto fire = [this] {
                if (DataUserManager::Instance().configTesting.isUseNitro) player->CallNitro();
                Hub().Get<UIMainGameplay>().CheckNitroImage();
            };
            if (DataUserManager::Instance().configTesting.isShowCountDown) {
                Hub().Get<UIMainGameplay>().ShowCountDown(fire);
            } else {
                fire();
            }
        });
    }
    if (user.data.nitro > 0) player->CallNitro();
}

} // namespace ribbon
