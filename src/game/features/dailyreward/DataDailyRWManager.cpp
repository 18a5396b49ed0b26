/*
 * Keeps a stored seven-day streak and pays each day's cell once. Init loads the calendar and the
 * streak, and BeginDay moves the streak on once the date has passed the last day recorded.
 * ClaimToday marks the cell through Collect and then pays it. The number of cars left to give is
 * stored apart from the streak, so it carries over when the seven days begin again.
 */
#include "game/features/dailyreward/DataDailyRWManager.h"

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "game/data/Counting.h"
#include "game/data/DataUserManager.h"
#include "game/data/Rewards.h"

namespace ribbon {
namespace {

constexpr const char* kConfigPath = "Data/DailyReward";
constexpr const char* kKey = "data_daily_reward_new2";
constexpr const char* kFirstOpenKey = "FirstOpen";
constexpr const char* kCountCarKey = "CountCar";

} // namespace

void DailyRewardConfig::Describe(Fields& fields) {
    fields.Required("cells", cells).Required("value_1", value_1).Required("value_2", value_2);
    fields.Check(value_1 > 0 && value_2 > 0, "needs the cash and experience that follow the last car");
    fields.Check(cells.back().goods == Goods::car, "gives a car on the last day");
    fields.Check(
        std::ranges::all_of(cells.begin(), cells.end() - 1,
                            [](const DailyRewardCell& cell) { return IsWalletGoods(cell.goods) && cell.value > 0; }),
        "can only give what goes into the wallet before the last day");
}

void DataDailyRWManager::Init() {
    config = Content().Load<DailyRewardConfig>(kConfigPath);
    isFirstOpen = !Prefs().HasKey(kFirstOpenKey);
    const DateTime today = DateTime::Today();
    data = LoadRecord(kKey, DataDailyReward{.firstTime = today, .lastTime = today});
    KeepWithin(data.countCollect, 0, kDays - 1);
    // With the clock set back, today lies before lastTime, so no new day begins and a claimed cell
    // stays claimed.
    if (data.lastTime < today) BeginDay(today);
}

// Days are counted from the one on which the current cell was reached. With index 2 reached on the
// 10th, a start on the 11th moves to 3, and a first start on the 12th goes back to 0. After index
// 6 the next day gives 0 either way.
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

// The first call while no FirstOpen key is stored answers yes whatever the claim state, and stores
// the key; later calls go by isCollect.
bool DataDailyRWManager::CanRewardDaily() {
    if (!std::exchange(isFirstOpen, false)) return !data.isCollect;
    Prefs().SetInt(kFirstOpenKey, 1);
    return true;
}

bool DataDailyRWManager::Collect() {
    if (data.isCollect) return false;
    data.isCollect = true;
    // Never earlier than the day already evaluated: a claim made while the clock was set back would otherwise make
    // that day new again once the clock is put right, and pay it twice.
    data.lastTime = std::max(data.lastTime, DateTime::Today());
    SaveData();
    return true;
}

std::vector<RewardItem> DataDailyRWManager::ClaimToday() {
    const DailyRewardCell cell = TodayCell();
    // The claim is saved before anything is granted, so a stop between the two can't pay the cell
    // twice.
    if (!Collect()) return {};
    if (cell.goods != Goods::car) {
        DataUserManager::Instance().SaveDataReward(cell.goods, cell.value);
        return {{.type = cell.goods, .amount = cell.value}};
    }

    std::vector<RewardItem> paid{{.type = Goods::car, .idCar = idCarRW}};
    // Read before LowerCountCar takes one off. From the initial 1, the first claim gives the car
    // and leaves 0, and the next pays cash and experience.
    if (CountCar() <= 0)
        paid = {{.type = Goods::cash, .amount = config.value_1}, {.type = Goods::exp_car, .amount = config.value_2}};
    GrantRewards(paid);
    LowerCountCar();
    return paid;
}

void DataDailyRWManager::SaveData() const {
    SaveRecord(kKey, data);
}

int DataDailyRWManager::CountCar() {
    constexpr int kUnset = std::numeric_limits<int>::min();
    int count = Prefs().GetInt(kCountCarKey, kUnset);
    if (count == kUnset) { // missing, or no number
        count = 1;
        Prefs().SetInt(kCountCarKey, count);
        Prefs().Flush();
    }
    return count;
}

void DataDailyRWManager::LowerCountCar() {
    int count = CountCar();
    AddSaturating(count, -1);
    Prefs().SetInt(kCountCarKey, count);
    Prefs().Flush();
}

} // namespace ribbon
