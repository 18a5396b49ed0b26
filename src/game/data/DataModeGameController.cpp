#include "game/data/DataModeGameController.h"

#include "engine/data/StoredRecord.h"
#include "game/core/EventManager.h"

namespace ribbon {
namespace {

constexpr const char* kKartTimeKey = "TimeSuperKart";
constexpr const char* kTankTimeKey = "TimeDestroyTank";
constexpr const char* kKartBadgeKey = "NotiSuperKart";
constexpr const char* kTankBadgeKey = "NotiDestroyTank";

} // namespace

void DataModeGameController::Init() {
    notiInfoSuperKart = NotificationInfo::Load(kKartBadgeKey);
    notiInfoDestroyTank = NotificationInfo::Load(kTankBadgeKey);
    timeSuperKartData = LoadRecord<TimeSuperKartData>(kKartTimeKey);
    timeDestroyTankData = LoadRecord<TimeSuperKartData>(kTankTimeKey);
}

void DataModeGameController::SetLevelUnlockMode(std::string_view json) {
    if (LevelUnlockMode levels; ReadJson(json, levels)) levelUnlockMode = levels;
}

void DataModeGameController::SaveTimeSuperKart() const {
    SaveRecord(kKartTimeKey, timeSuperKartData);
}

void DataModeGameController::SaveTimeDestroyTank() const {
    SaveRecord(kTankTimeKey, timeDestroyTankData);
}

void DataModeGameController::SaveNotiInfoSuperKart() const {
    notiInfoSuperKart.Save(kKartBadgeKey);
}

void DataModeGameController::SaveNotiInfoDestroyTank() const {
    notiInfoDestroyTank.Save(kTankBadgeKey);
}

void DataModeGameController::ResetNoti() {
    notiInfoDestroyTank = notiInfoSuperKart = {};
    SaveNotiInfoDestroyTank();
    SaveNotiInfoSuperKart();
}

bool DataModeGameController::EnemyCanUseSkill() {
    return Rng().Chance(0.5f);
}

void DataModeGameController::SetCountBullet(int count) {
    countBullet = count;
    EventManager::Instance().Notify(EventName::ChangeCountBullet, count);
}

void DataModeGameController::SetCountTargetDestroy(int count) {
    countTargetDestroy = count;
    EventManager::Instance().Notify(EventName::ChangeCountTargetDestroy, count);
}

} // namespace ribbon
