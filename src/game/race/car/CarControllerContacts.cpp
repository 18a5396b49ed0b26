// What CarController does when its car touches the world: props, checkpoints, pads, item boxes and the finish, the
// crash against a wall, and the push between two cars.

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/FrameClock.h"
#include "game/cars/PoolObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/race/car/GlobalGameParameters.h"
#include "game/race/props/InCreaseSpeedRoadBox.h"
#include "game/race/props/ItemCoinMachine.h"
#include "game/race/skills/BoxSecretItem.h"
#include "game/race/skills/Rocket.h"
#include "game/race/skills/ShieldController.h"
#include "game/race/sound/AudioListenPos.h"
#include "game/race/sound/EngineSoundControl.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/services/Platform.h"
#include "platform/Haptics.h"

namespace ribbon {
namespace {

const Vec3 kDown{0, -1, 0};
constexpr float kCrashShake = 0.4f;
constexpr float kPlayerPushedFromFaster = 10; ///< km/h by which the other car must be faster
// Of the force that a rival would take, so 900 becomes 300 for the player's car.
constexpr float kPlayerPushShare = 1.f / 3;

bool Is(const std::string& tag, const char* name) {
    return tag == name;
}

/// A car's own rocket, which leaves from inside it, is no wall to it.
bool IsOwnRocket(const Node& wall, const CarController& car) {
    // The owner is matched by node name, so two cars with the same name would each take the
    // other's rocket for their own.
    const Rocket* rocket = wall.FindAbove<Rocket>();
    return rocket && rocket->GetOwner() == car.GetNode().name;
}

} // namespace

// The tags form one chain, so a contact does the work of the first match only. Branches that ask
// for Free skip a car that has crashed or finished.
void CarController::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Tag();
    Node& node = other.GetNode();
    using namespace RaceTag;

    const bool isProp =
        Is(tag, ActiveAnim) || Is(tag, RaceTag::ActiveAnimDelay) || (Is(tag, RaceTag::WeaponCollect) && isPlayer);
    // Effects start for a car in any state, props only for one still racing, and what
    // WeaponCollect marks only for the player's.
    if (Is(tag, ActiveEffect) || (Free() && isProp)) {
        CallHook(race.activateProp, node, std::string_view(tag));
    } else if (Is(tag, Wall) && Free() && !IsOwnRocket(node, *this)) {
        if (isPlayer) Vibrate();
        // The shield is asked after the vibration, so the player still feels the hit, and before
        // isDie is set, so the car lives.
        if (isPlayer && shieldController && shieldController->IsActive()) return;
        // A trigger brings no contact point, so none is passed and the explosion is placed here,
        // at the point of the wall closest to the car. isDie is set by then, so another wall in
        // the same step finds the car no longer Free.
        CollisionWall(std::nullopt);
        ShowExplosion(other.ClosestPoint(GetNode().Position()));
        if (engineSoundControl) engineSoundControl->PlayerExplosion();
    } else if (Is(tag, WallNoRender) && Free()) {
        // No shield is asked for this wall, so it stops a shielded car too.
        CollisionWall(std::nullopt);
        ShowExplosion(other.ClosestPoint(GetNode().Position()));
        if (engineSoundControl) engineSoundControl->PlayerExplosion();
    } else if (Is(tag, CoinMachine) && Free() && isPlayer) {
        if (auto* coin = node.FindAbove<ItemCoinMachine>()) {
            DataLuckyMachine::Instance().AddCoin();
            if (parIncreaseRoadAppear) parIncreaseRoadAppear->Restart();
            coin->GetCoin();
        }
    } else if (Is(tag, ActiveSnow) || Is(tag, DeActiveSnow)) {
        // Any car can switch the snow, a rival's included; the flag is true for the first tag and
        // false for the other.
        if (levelMapControl->mapType == MapType::Snow_Track) CallHook(race.setActiveParticleSnow, Is(tag, ActiveSnow));
    } else if (Is(tag, SpeedPad) && Free() && !_isFreeze) {
        CollisionIncreaseSpeedRoad();
        if (auto* pad = node.FindAbove<InCreaseSpeedRoadBox>()) pad->OnCar();
        if (isPlayer) DataDailyQuestManager::Instance().AddValueQuest(Quest::MiniNitro, 1);
    } else if (Is(tag, Finish)) {
        OnFinishLine(node);
    } else if (Is(tag, SoundEndGame) && isPlayer) {
        AudioManager::Instance().Endgame();
    } else if ((Is(tag, FinishDestroyMap) || Is(tag, FinishTryCar)) && Free() && isAboveRoad) {
        SetFinished(node);
        if (!isPlayer) return;
        const bool isTank = Is(tag, FinishDestroyMap);
        if (isTank) {
            DataDailyQuestManager::Instance().AddValueQuest(Quest::DestroyTank, 1);
            FirebaseCtrl::Instance().LogEventGameDestroyTank(ActionLevel::end);
        } else {
            levelMapControl->PlayParFinish();
        }
        AudioManager::Instance().Endgame();
        AudioManager::Instance().EndGameBackground();
        CallHook(race.finish);
        // isTank is copied into the callback, as it runs 3 seconds later, when this call's locals
        // are gone.
        After(3, [this, isTank] { isTank ? CallWinDestroyMap() : CallEndTryCar(); });
    } else if (Is(tag, Spawn) && isAboveRoad && Free()) {
        // The checkpoint touched last counts, with no look at its order on the track. A car that
        // is not over the road takes none, so a fall past a marker does not move its respawn
        // place.
        const auto* checkpoint = node.FindAbove<SpawnObject>();
        if (!checkpoint) return;
        spawnType = checkpoint->spawnObjectType;
        posSpawn = node.Position();
        nameSpawn = node.name;
        if (isPlayer && audioListenPos) audioListenPos->Init(GetNode());
    } else if (Is(tag, BoxSecret) && Free() && !_isFreeze) {
        if (auto* box = node.FindAbove<BoxSecretItem>()) {
            box->OnUse();
            if (isPlayer) AudioManager::Instance().Unlock();
            const SkillType skill = box->GetSkill();
            // The player's car keeps what it draws in the kart HUD's slots, to fire when the player taps it.
            if (isPlayer) CallHook(race.receiveSkill, skill);
            // Needs no test for a rival, since UseSkill ignores the player's car.
            UseSkill(skill);
        }
    }
}

// Solid contacts bring a point, so CollisionWall can show the explosion and play its sound itself.
void CarController::OnCollisionEnter(const Collision& collision) {
    const std::string& tag = collision.other.Tag();
    using namespace RaceTag;

    if (Is(tag, Wall) && Free() && !IsOwnRocket(collision.other.GetNode(), *this)) {
        if (isPlayer) Vibrate();
        if (isPlayer && shieldController && shieldController->IsActive()) return;
        CollisionWall(collision.point);
    } else if ((Is(tag, WallNoRender) || Is(tag, RaceTag::TargetDestroy)) && Free()) {
        CollisionWall(collision.point);
    } else if (Is(tag, Player)) {
        OnCar(collision);
    } else if (Is(tag, Road)) {
        if (&collision.own == carToRoad && parCarToRoad && !parCarToRoad->IsPlaying()) parCarToRoad->Play();
    } else if (Is(tag, ObstacleNoDie) && isPlayer) {
        DataDailyQuestManager::Instance().AddValueQuest(Quest::CrashObstacle, 1);
    }
}

void CarController::OnCar(const Collision& collision) {
    CarController* other = collision.other.GetNode().FindAbove<CarController>();
    if (!other) return;
    // The share grows with how much faster the other car is: with a range of 0 to 50 km/h, 120
    // against 95 gives 25 and so 0.5.
    const float power =
        tuning.carSpeedRangeForObstacleRepulsionForce.GetInverseLerpValue(other->speedKmPerHour - speedKmPerHour);
    if (engineSoundControl) engineSoundControl->PlayHit(power);
    if (isPlayer) {
        Vibrate();
        DataDailyQuestManager::Instance().AddValueQuest(Quest::CrashEnemy, 1);
    }

    // At the height of the centre of mass, so that a knock turns a car aside and never over.
    const Vec3 up = GetNode().Up();
    // Only the part along the car's up axis is added: a contact 0.1 metres up, with the centre at
    // 0.4, is raised by 0.3 and does not move sideways or lengthways.
    const Vec3 point = collision.point + up * glm::dot(rigid.WorldCenterOfMass() - collision.point, up);
    const float force =
        tuning.obstalceRepulsionForceOverCarSpeed.Lerp(power) *
        tuning.powerObstalceRepulsionForceOverCarSpeed.Lerp(
            tuning.speedPowerObstalceRepulsionForceOverCarSpeed.GetInverseLerpValue(other->speedKmPerHour));
    // A rival is pushed by each hit, the player's car only when clearly slower: at 100 km/h it is
    // left alone by a car at 108 and pushed by one at 115.
    if (!isPlayer) {
        rigid.AddImpulseAt(collision.normal * force, point);
    } else if (speedKmPerHour < other->speedKmPerHour - kPlayerPushedFromFaster) {
        rigid.AddImpulseAt(collision.normal * (force * kPlayerPushShare), point);
    }

    if (!isPlayer && !other->isPlayer) return;
    Node& hit = PoolObjectManager::Instance().PoolObjHit(GetNode());
    hit.SetPose(collision.point, LookRotation(GetNode().Forward(), roadNormal));
    hit.SetLocalScale(Vec3(1));
    // Toward the side to which the player's car is thrown.
    const bool toRight = isPlayer ? currentOffset > other->currentOffset : currentOffset < other->currentOffset;
    // Both sides get the same answer: with the player at offset 2 and a rival at -1, 2 > -1 holds
    // for the one and -1 < 2 for the other.
    CallHook(race.startShake, toRight ? kRight : -kRight, 0.4f * power);
}

// Marks the death and its time, from which Update counts the delay to the respawn. An empty point
// leaves explosion and sound to the caller.
void CarController::CollisionWall(std::optional<Vec3> contactPoint) {
    isDie = true;
    fellOffRoad = false;
    lastTimeDie = Clock().Now();
    if (isPlayer) {
        if (audioListenPos) audioListenPos->CallDie();
        CallHook(race.startShake, kDown, kCrashShake);
        if (DataUserManager::Instance().isShowAdsWhenDie) RequestCrashAd();
    }
    if (!contactPoint) return;
    ShowExplosion(*contactPoint);
    if (engineSoundControl) engineSoundControl->PlayerExplosion();
}

void CarController::ShowExplosion(Vec3 at) {
    // One already showing keeps its place; a new one can appear only once it has been hidden, as
    // Init and Reset do.
    if (!fxExplosion || fxExplosion->IsActive()) return;
    fxExplosion->SetPosition(at);
    fxExplosion->SetActive(true);
    for (ParticleEffect* effect : fxExplosion->FindAll<ParticleEffect>()) effect->Restart();
}

void CarController::RequestCrashAd() const {
    const DataModeGameController* modes = DataModeGameController::Find();
    // Without a mode controller the race counts as normal.
    const bool normal = !modes || modes->modeGame == ModeGame::Normal;
    AdsManager::Instance().ShowForceAds(normal ? AddButton::gameplay_die : AddButton::modegame_die);
}

void CarController::Vibrate() const {
    if (AudioManager::Instance().IsVibro) Platform().haptics.Impact();
}

} // namespace ribbon
