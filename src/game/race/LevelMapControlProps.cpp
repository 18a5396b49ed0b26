/*
 * Prepares the props along a level's road for a race, and swaps the objects that belong to the
 * first lap for those of the later ones. Which speed pads work is drawn at random, first in Init
 * and again in ActiveLap for each lap but the first. The coin machine is decided once per Init.
 */
#include "engine/math/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/race/LevelMapControl.h"
#include "game/race/hazards/ObjMoveSplinefollow.h"
#include "game/race/props/ActiveAnimController.h"
#include "game/race/props/ActiveAnimDelay.h"
#include "game/race/props/ActiveEffectController.h"
#include "game/race/props/InCreaseSpeedRoadBox.h"
#include "game/race/props/ItemCoinMachine.h"
#include "game/race/tank/TargetDestroy.h"
#include "game/race/tank/WeaponCollect.h"

namespace ribbon {
namespace {

constexpr int kFewestPads = 3;
constexpr float kCoinChance = 0.65f;

/// Half of them, a half going to the even number.
int PadsToShow(int pads) {
    // The result never exceeds the number of pads, which the draw in InitIncreaseSpeed relies on.
    // 2 pads show both, 5 show 3 (2.5 rounds to 2, below the minimum), and 9 show 4.
    return std::max(int(std::nearbyint(pads * 0.5)), std::min(pads, kFewestPads));
}

} // namespace

void LevelMapControl::Init() {
    InitIncreaseSpeed();
    for (ActiveAnimController* prop : activeAnimControllers) prop->Init();
    for (ActiveAnimDelay* prop : activeAnimDelays) prop->Init();
    for (ActiveEffectController* prop : activeEffectController) prop->Init();
    CheckInitCoinMachine();
    for (ObjMoveSplinefollow* traveller : objMoveSplinefollows) traveller->Init();
    // With a single lap, neither list of lap objects is touched.
    if (levelConfig.lapsNumber != 1) ActiveLap(1);
}

void LevelMapControl::InitObstacleWhenStart() {
    for (ObjMoveSplinefollow* traveller : listObjPlayWhenStart) traveller->StartFollow();
}

void LevelMapControl::ActiveLap(int lap) {
    for (Node* object : listObjLapOne) object->SetActive(lap == 1);
    for (Node* object : listObjLapTwo) object->SetActive(lap != 1);
    // Lap 1 is left out because Init has drawn its pads already.
    if (lap != 1) InitIncreaseSpeed();
}

void LevelMapControl::PlayParFinish() {
    for (ParticleEffect* firework : parFinishFires) firework->Play();
}

void LevelMapControl::InitTargetDestroy() {
    for (TargetDestroy* target : targetDestroys) target->Init();
    for (WeaponCollect* pickup : weaponCollects) pickup->Init();
}

void LevelMapControl::InitIncreaseSpeed() {
    // A copy, since the draw erases from it and the level's own list must stay whole for the next
    // lap.
    std::vector<InCreaseSpeedRoadBox*> candidates = inCreaseSpeedRoadBoxes;
    const DataUserManager* profile = DataUserManager::Find();
    // No profile counts as pads allowed; a profile that hides them makes this 0, so each pad gets
    // Init(false) below.
    const int shown = profile && !profile->isShowMiniNitro ? 0 : PadsToShow(int(candidates.size()));
    for (int i = 0; i < shown; ++i) {
        const auto drawn = candidates.begin() + Rng().Range(0, int(candidates.size()));
        (*drawn)->Init(true);
        // Erasing keeps a pad from being drawn twice, and leaves just the undrawn ones for the
        // last loop.
        candidates.erase(drawn);
    }
    for (InCreaseSpeedRoadBox* pad : candidates) pad->Init(false);
}

void LevelMapControl::CheckInitCoinMachine() {
    if (!itemCoinMachine) return;
    const DataLuckyMachine* lucky = DataLuckyMachine::Find();
    const DataModeGameController* mode = DataModeGameController::Find();
    const bool eventOn = lucky && lucky->configEvent.isShow && lucky->isActiveEvent;
    const bool inKart = mode && mode->modeGame == ModeGame::SuperKart;
    // Set either way, so a machine left showing by an earlier race is hidden again. A missing mode
    // counts as not the kart mode, while missing event data hides the machine.
    itemCoinMachine->GetNode().SetActive(eventOn && !inKart && Rng().Chance(kCoinChance));
}

} // namespace ribbon
