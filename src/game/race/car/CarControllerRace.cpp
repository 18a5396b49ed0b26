// The race's events for CarController: laps and the finish with the steps that follow it, the nitro, the speed pads,
// the kart skills and the freeze.

#include "engine/core/Log.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/FrameClock.h"
#include "game/cars/CarRender.h"
#include "game/core/AudioManager.h"
#include "game/core/EventManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/race/skills/Rocket.h"
#include "game/race/skills/RocketController.h"
#include "game/race/skills/ShieldController.h"
#include "game/race/sound/EngineSoundControl.h"
#include "game/services/FirebaseCtrl.h"

namespace ribbon {
namespace {

constexpr float kEndStepDelay = 3; ///< seconds of game time from the line to the results
constexpr int kLastStageWithEndEvent = 30;
const Vec3 kDown{0, -1, 0};

} // namespace

// With two laps, a car whose CurLap is 1 goes on to lap 2 here, and its next crossing is the
// finish.
void CarController::OnFinishLine(const Node& line) {
    if (CurLap < levelMapControl->levelConfig.lapsNumber) {
        ++CurLap;
        if (isPlayer) {
            levelMapControl->ActiveLap(2);
            CallHook(race.showNoticeLapTwo);
        }
        return;
    }
    // A car that flies over the line with too few wheels above the road does not finish by that
    // crossing.
    if (!Free() || !isAboveRoad) return;
    if (isPlayer) {
        levelMapControl->PlayParFinish();
        AudioManager::Instance().Endgame();
        AudioManager::Instance().EndGameBackground();
        CallHook(race.finish);
    }
    // From here on isWin is set, which the fixed step reads: the nitro ends, the motors give way
    // to the brakes and the speed lines stop.
    SetFinished(line);
    const double now = Clock().Now();
    // The place is settled before anything uses it: the race data and the event below, and
    // CallWin, which reads pos when it runs three seconds later.
    pos = CallHook(race.getPosEndGame, 0);
    CallHook(race.addDataFinishGame, pos, indexInfo, static_cast<float>(now - timeStart));
    // A rival's finish ends with its place and time recorded; the results, quests and events
    // belong to the player.
    if (!isPlayer) return;

    CallHook(race.endGameHud);
    After(kEndStepDelay, [this] { CallWin(); });
    DataDailyQuestManager::Instance().AddValueQuest(Quest::Race, 1);
    // A kart race is also a race, and the one way that the kart quest counts.
    if (DataModeGameController::IsSuperKart()) DataDailyQuestManager::Instance().AddValueQuest(Quest::SuperKart, 1);
    const int stage = DataMapManager::Instance().GetLevelCurrentMap();
    FirebaseCtrl::Instance().LogEventLevel(stage, FirebaseCtrl::GetActionInLevel(pos, levelMapControl->isMapBoss),
                                           now - timeStart);
    if (stage <= kLastStageWithEndEvent) FirebaseCtrl::Instance().LogEventGameEnd(stage);
}

void CarController::SetFinished(const Node& line) {
    // The line's node looks along the road with the road's up, which is where the camera swings round from.
    rotationWin = line.Rotation();
    isWin = true;
}

void CarController::CallWin() {
    AudioManager::Instance().GoShop();
    SetActiveFakeReflection(false);
    const DataModeGameController* modes = DataModeGameController::Find();
    // Without a mode controller the race counts as a normal one, as in InitShield.
    if (!modes || modes->modeGame == ModeGame::Normal) {
        DataUserManager& user = DataUserManager::Instance();
        DataLevelManager& levels = DataLevelManager::Instance();
        if (levels.level >= user.levelUnlock.levelUnlockBooster) ++user.currentGameShowBooster;
        levels.GetMap();
    }
    if (engineSoundControl) engineSoundControl->DestroyAll();
    DataUserManager::Instance().isShowBooster = false;
    CallHook(race.showEndgame, pos);
    CallHook(race.suggestBuyCarAddCount);
    DataLuckyMachine::Instance().AddCount();
    CallHook(race.suggestBuyCarCanShowFirst);
    CallHook(race.setGameStateEndgame);
}

// The mode goes back to normal last, so both hooks run while the mode being left is still set.
void CarController::CallWinDestroyMap() {
    CallHook(race.showUiEndDestroyTank);
    CallHook(race.suggestBuyCarCanShowFirst);
    DataModeGameController::Instance().SetModeGame(ModeGame::Normal);
}

void CarController::CallEndTryCar() {
    Log::Error("EndTryCar");
    CallHook(race.openGaraFromTryCar);
}

// A call while a nitro runs is ignored, so it neither spends another one nor restarts the time.
// Rivals get the same boost without the counting and the cost.
void CarController::CallNitro() {
    if (isNitro) return;
    if (isPlayer) {
        // Raised before the event is sent, so the number in the event includes this use.
        ++_countNitroInMap;
        FirebaseCtrl::Instance().LogEventNitro(DataMapManager::Instance().GetLevelCurrentMap(), _countNitroInMap,
                                               GetCheckpointIndex(nameSpawn));
        if (shieldController) shieldController->ShowShieldNitro();
        // Only the player's own nitro counts for the quests and comes out of the wallet.
        DataDailyQuestManager::Instance().AddValueQuest(Quest::Nitro, 1);
        DataUserManager::Instance().UseNitro(1, false, true);
    }
    if (engineSoundControl) engineSoundControl->OpenNitroStart();
    StartNitro();
}

// This way to the boost costs nothing and does not check for a running nitro: a call during one
// starts its time and its added speed again from zero.
void CarController::CallNitroSuperKart() {
    if (!DataModeGameController::IsSuperKart()) return;
    if (engineSoundControl) engineSoundControl->OpenNitroStart();
    StartNitro();
}

// This only sets the start of the boost. StepNitro then builds up speedAddNitro step by step and
// calls EndNitro when the time is over.
void CarController::StartNitro() {
    timeStartNitro = Clock().Now();
    speedAddNitro = 0;
    PlayBoostEffects(parNitro, parIncreaseNitroInstant, true);
    if (isPlayer) CallHook(race.startShake, kDown, 0.3f);
    isNitro = isUseNitro = true;
    CallHook(race.startNitro);
    CallHook(race.callNitroHud);
}

// StepNitro calls this when the time runs out or the race is won, and Respawn calls it whether or
// not a nitro was running, so each step here must do no harm when there is nothing to end.
void CarController::EndNitro() {
    isNitro = false;
    speedAddNitro = 0;
    if (isPlayer) {
        if (shieldController) shieldController->HideShieldNitro();
        CallHook(race.endNitro);
        // StepNitro sends the share that is left; the empty value tells the bar that no nitro
        // runs.
        CallHook(race.nitroBar, std::nullopt);
    }
    PlayBoostEffects(parNitro, parIncreaseNitroInstant, false);
    CallHook(race.checkNitroImage);
}

// A second pad during a boost starts the holding time again but keeps increaseSpeedRoad, so the
// speed goes on from where it is instead of dropping. StepSpeedPad does the rise and the fall.
void CarController::CollisionIncreaseSpeedRoad() {
    isIncreaseSpeedRoad = true;
    timeStartIncreaseSpeedRoad = Clock().Now();
    if (engineSoundControl) engineSoundControl->OpenNitroStart();
    PlayBoostEffects(parIncreaseRoad, nullptr, true);
    PlayBoostEffects(parIncreaseRoadInstant, nullptr, true);
    if (parIncreaseRoadAppear) parIncreaseRoadAppear->Restart();
}

// For rivals alone; the player's calls are turned away. The nitro skill gives them the speed pad's
// boost, not the one of StartNitro.
void CarController::UseSkill(SkillType skillType) {
    if (isPlayer || !DataModeGameController::EnemyCanUseSkill()) return;
    switch (skillType) {
        case SkillType::nitro: return CollisionIncreaseSpeedRoad();
        case SkillType::shield: return ShowShieldSuperKart();
        case SkillType::rocket: return RocketFire();
        case SkillType::freeze: return Freeze();
    }
}

void CarController::ShowShieldSuperKart() {
    if (DataModeGameController::IsSuperKart() && shieldController) shieldController->ShowShield();
}

void CarController::RocketFire() {
    if (!DataModeGameController::IsSuperKart()) return;
    if (isPlayer) AudioManager::Instance().ShootRocket();
    const Vec3 position = GetNode().Position();
    const RoadProjectData place = levelMapControl->Project(position);
    Rocket& rocket = RocketController::Instance().GetRocket();
    if (fxRocketExplosion) fxRocketExplosion->Play();
    // The rocket starts on the car's side of the road: the distance to the middle takes its sign
    // from currentOffset and is divided by the sample's size. A car 3 metres off on the negative
    // side, where the size is 6, gives -0.5.
    const float away = glm::distance(position, place.splineSample.position) * (currentOffset < 0 ? -1.f : 1.f);
    rocket.Init(isPlayer, GetNode().name, *levelMapControl, place, position, away / place.splineSample.size);
    rocket.Move();
    CallHook(race.skillUsed, *this, SkillType::rocket);
}

// Nothing is frozen here. The event carries this car's name, so that its receivers can tell who
// sent it.
void CarController::Freeze() {
    if (!DataModeGameController::IsSuperKart()) return;
    EventManager::Instance().Notify(EventName::OnFreeze, GetNode().name);
    CallHook(race.skillUsed, *this, SkillType::freeze);
}

void CarController::OnReceivedRocket() {
    if (engineSoundControl) engineSoundControl->PlaySkill(SkillSound::rocketHit);
    if (isPlayer) CallHook(race.attackedSkill, SkillType::rocket);
}

// An active shield takes the freeze: it is used up, and the car's state stays as it was. A call
// with false always goes through, which Respawn relies on.
void CarController::SetFreeze(bool isFreeze) {
    if (isFreeze && shieldController && shieldController->IsActive()) {
        shieldController->UseShieldSuperKart();
        shieldController->PlayExplosionFreeze();
        return;
    }
    // Read before the effect is switched below, because both the burst on thawing and the restart
    // depend on whether it was showing until now. Thawing a car that was not frozen, as Respawn
    // may do, therefore shows no burst.
    const bool showing = fxFreeze && fxFreeze->GetNode().IsActive();
    if (!isFreeze && showing && shieldController) shieldController->PlayExplosionFreeze();
    if (isFreeze && !_isFreeze && isPlayer) CallHook(race.attackedSkill, SkillType::freeze);
    if (engineSoundControl && isFreeze != _isFreeze)
        engineSoundControl->PlaySkill(isFreeze ? SkillSound::freeze : SkillSound::thaw);
    if (fxFreeze) {
        fxFreeze->GetNode().SetActive(isFreeze);
        if (isFreeze && !showing) fxFreeze->Restart();
    }
    // Set after the notice and the sound, which compare the new state with the old one to react to
    // a change and not to a repeated call.
    _isFreeze = isFreeze;
    rigid.SetKinematic(isFreeze);
}

void CarController::InitShield() {
    const DataModeGameController* modes = DataModeGameController::Find();
    if (isPlayer && shieldController && (!modes || modes->modeGame == ModeGame::Normal))
        shieldController->CheckShield();
}

void CarController::PlayBoostEffects(const std::vector<ParticleEffect*>& flames, ParticleEffect* burst, bool play) {
    for (ParticleEffect* flame : flames) Switch(flame, play);
    Switch(burst, play);
}

// Acts only on a change, so callers may ask for the same state in every step without restarting an
// effect. A null effect is skipped, as not every car needs to have them all.
void CarController::Switch(ParticleEffect* effect, bool play) {
    if (!effect || effect->IsPlaying() == play) return;
    play ? effect->Play() : effect->Stop();
}

void CarController::AnimateWheels() {
    // The lists are paired by index, and the shorter one sets the end.
    for (size_t i = 0; i < wheelsTransform.size() && i < wheelDriver.size(); ++i) {
        Node* shown = wheelsTransform[i];
        if (!shown) continue;
        const WheelCollider& wheel = *wheelDriver[i];
        shown->SetLocalRotation(wheel.LocalRotation());
        // The mount sits where the body's model has its wheel; the hub is where the suspension holds it.
        const float hub = wheel.GetNode().LocalPosition().y - wheel.Droop();
        // The shown wheel hangs under its mount, so the mount's height is taken off: a wheel node
        // at 0.5 with a droop of 0.1 has its hub at 0.4, and under a mount at 0.3 the wheel sits
        // at 0.1.
        shown->SetLocalPosition({0, hub - shown->Parent()->LocalPosition().y, 0});
    }
}

void CarController::ClearSpeedLines() {
    if (ParticleEffect* lines = race.parSpeed.Get()) {
        lines->Stop();
        lines->Clear();
    }
}

} // namespace ribbon
