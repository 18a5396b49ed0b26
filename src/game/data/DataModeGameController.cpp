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
    InitNoti();
    InitTimeSuperKart();
    InitTimeDestroyTank();
}

void DataModeGameController::InitNoti() {
    notiInfoSuperKart = NotificationInfo::Load(kKartBadgeKey);
    notiInfoDestroyTank = NotificationInfo::Load(kTankBadgeKey);
}

void DataModeGameController::InitTimeSuperKart() {
    timeSuperKartData = LoadRecord<TimeSuperKartData>(kKartTimeKey);
}

void DataModeGameController::InitTimeDestroyTank() {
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

bool DataModeGameController::EnemyCanUseSkill(double roll) {
    static const ItemRandom<bool> kEvenOdds[] = {{true, 50}, {false, 50}};
    return PickWeighted(kEvenOdds, roll)->item;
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
