#include "game/features/dailyreward/DataDailyRWManager.h"

#include "engine/data/StoredRecord.h"
#include "game/data/Counting.h"

namespace ribbon {
namespace {

constexpr const char* kKey = "data_daily_reward_new2";
constexpr const char* kFirstOpenKey = "FirstOpen";
constexpr const char* kCountCarKey = "CountCar";

} // namespace

void DataDailyRWManager::Init() {
    isFirstOpen = !Prefs().HasKey(kFirstOpenKey);
    const DateTime today = DateTime::Today();
    data = LoadRecord(kKey, DataDailyReward{.firstTime = today, .lastTime = today});
    KeepWithin(data.countCollect, 0, kDays - 1);
    if (data.lastTime < today) BeginDay(today);
}

void DataDailyRWManager::BeginDay(DateTime today) {
    const int days = (today - data.firstTime.Date()).Days();
    const bool isOver = days > 1 || data.countCollect == kDays - 1;
    if (isOver || days == 1) {
        data.countCollect = isOver ? 0 : data.countCollect + 1;
        data.firstTime = today;
    }
    data.isCollect = false;
    data.lastTime = today;
    SaveData();
}

bool DataDailyRWManager::CanRewardDaily() {
    if (!std::exchange(isFirstOpen, false)) return !data.isCollect;
    Prefs().SetInt(kFirstOpenKey, 1);
    return true;
}

bool DataDailyRWManager::Collect() {
    if (data.isCollect) return false;
    data.isCollect = true;
    data.lastTime = DateTime::Today();
    SaveData();
    return true;
}

void DataDailyRWManager::SaveData() const {
    SaveRecord(kKey, data);
}

int DataDailyRWManager::CountCar() {
    Prefs().Flush();
    return LoadInt(kCountCarKey, 1);
}

void DataDailyRWManager::LowerCountCar() {
    int count = CountCar();
    AddSaturating(count, -1);
    Prefs().SetInt(kCountCarKey, count);
}

} // namespace ribbon
