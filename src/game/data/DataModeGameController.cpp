/*
 * Keeps the daily lock, the badge and the unlock level of the two special modes, and announces the
 * tank run's counters. LateAwake calls Init, which loads four records under separate keys; the
 * accessors that take a mode then pick the kart's or the tank's. Day works out a card's state from
 * two stored moments, so no state is stored that could go stale at midnight. MarkDone and
 * ResetByAd save at once, but a change made through TimeData or NotiInfo stays in memory until
 * SaveTime or SaveNotiInfo is called.
 */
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
    // Reads into a local first, so that text that cannot be read leaves the levels in force
    // untouched.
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

int DataModeGameController::LevelUnlock(ModeGame mode) const {
    return mode == ModeGame::DestroyTank ? levelUnlockMode.levelDestroyTank : levelUnlockMode.levelSuperKart;
}

TimeSuperKartData& DataModeGameController::TimeData(ModeGame mode) {
    return mode == ModeGame::DestroyTank ? timeDestroyTankData : timeSuperKartData;
}

const TimeSuperKartData& DataModeGameController::TimeData(ModeGame mode) const {
    return mode == ModeGame::DestroyTank ? timeDestroyTankData : timeSuperKartData;
}

NotificationInfo& DataModeGameController::NotiInfo(ModeGame mode) {
    return mode == ModeGame::DestroyTank ? notiInfoDestroyTank : notiInfoSuperKart;
}

const NotificationInfo& DataModeGameController::NotiInfo(ModeGame mode) const {
    return mode == ModeGame::DestroyTank ? notiInfoDestroyTank : notiInfoSuperKart;
}

void DataModeGameController::SaveTime(ModeGame mode) const {
    mode == ModeGame::DestroyTank ? SaveTimeDestroyTank() : SaveTimeSuperKart();
}

void DataModeGameController::SaveNotiInfo(ModeGame mode) const {
    mode == ModeGame::DestroyTank ? SaveNotiInfoDestroyTank() : SaveNotiInfoSuperKart();
}

ModeDay DataModeGameController::Day(ModeGame mode, int playerLevel) const {
    if (playerLevel < LevelUnlock(mode)) return ModeDay::Locked;
    const TimeSuperKartData& day = TimeData(mode);
    // A run finished at 9:00 gives DoneAdReset. An ad at 9:05 clears that moment and gives
    // Playable; a second run at 9:10 finds both moments in today and gives Done. After midnight
    // neither counts, and the card is Playable again.
    if (!IsToday(day.timeDoneSuperKart)) return ModeDay::Playable;
    return IsToday(day.timeResetMode) ? ModeDay::Done : ModeDay::DoneAdReset;
}

void DataModeGameController::MarkDone(ModeGame mode) {
    TimeData(mode).timeDoneSuperKart = DateTime::Now();
    SaveTime(mode);
}

void DataModeGameController::ResetByAd(ModeGame mode) {
    TimeSuperKartData& day = TimeData(mode);
    // The empty moment reopens the mode, while the reset moment makes the next completion end in
    // Done and not in a second ad offer. Both change before the single save, so they are stored
    // together.
    day.timeDoneSuperKart = DateTime();
    day.timeResetMode = DateTime::Now();
    SaveTime(mode);
}

bool DataModeGameController::IsBadgeDue(ModeGame mode, int playerLevel) const {
    if (playerLevel < LevelUnlock(mode)) return false;
    if (NotiInfo(mode).IsDue()) return true;
    // This flag is not part of the stored records: it starts out true with each new controller.
    const bool isAdsBadge = mode == ModeGame::DestroyTank ? isNotiAdsDestroyTank : isNotiAdsSuperKart;
    return Day(mode, playerLevel) == ModeDay::DoneAdReset && isAdsBadge;
}

bool DataModeGameController::EnemyCanUseSkill(double roll) {
    static const ItemRandom<bool> kEvenOdds[] = {{true, 50}, {false, 50}};
    // The result is used without a null check, so the table must go on yielding an item for every
    // roll.
    return PickWeighted(kEvenOdds, roll)->item;
}

void DataModeGameController::SetCountBullet(int count) {
    // Stored before the announcement, so a listener that reads the member sees the same count that
    // it is sent.
    countBullet = count;
    EventManager::Instance().Notify(EventName::ChangeCountBullet, count);
}

void DataModeGameController::SetCountTargetDestroy(int count) {
    countTargetDestroy = count;
    EventManager::Instance().Notify(EventName::ChangeCountTargetDestroy, count);
}

} // namespace ribbon
