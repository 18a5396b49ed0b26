#include "game/features/luckymachine/DataLuckyMachine.h"

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "game/data/Counting.h"
#include "game/data/DataLevelManager.h"

namespace ribbon {
namespace {

constexpr const char* kSpinsKey = "CountLuckyMachine";
constexpr const char* kCoinsKey = "NumberCoinLuckyMachine";
constexpr const char* kTimeKey = "TimeLuckyMachine";

constexpr int kFirstCountedLevel = 8;
constexpr float kLongestEvent = 1e8f; // seconds, about three years: far from overflowing a date

bool CanBeWon(const RewardLuckyMachine& symbol) {
    return symbol.type != Goods::none && symbol.rate > 0;
}

} // namespace

void DataLuckyMachine::Init() {
    countSpinLuckyMachine = Prefs().GetInt(kSpinsKey);
    numberCoinLuckyMachine = Prefs().GetInt(kCoinsKey);
    KeepWithin(countSpinLuckyMachine, 0, kSpinsBeforeTriple);
    KeepWithin(numberCoinLuckyMachine, 0, kCoinsToPlay);
    SaveLuckyMachine();
    timeConfig = LoadRecord<TimeLuckyMachine>(kTimeKey);

    const Json table = Content().Read("Data/LuckyMachine/Rewards");
    dataConfigLuckyMachine = table.As<std::vector<RewardLuckyMachine>>();
    if (std::ranges::none_of(dataConfigLuckyMachine, CanBeWon)) table.Fail("must hold something to win");
}

void DataLuckyMachine::SetConfigLuckyMachine(std::string_view dataReward, std::string_view dataEvent) {
    std::vector<RewardLuckyMachine> table;
    ReadJson(dataReward, table);
    for (RewardLuckyMachine& symbol : table) {
        if (symbol.type == Goods::energy) symbol.type = Goods::exp_car;
        KeepAtLeast(symbol.rate, 0);
    }
    if (std::ranges::any_of(table, CanBeWon)) dataConfigLuckyMachine = std::move(table);

    if (ConfigEventLuckyMachine event; ReadJson(dataEvent, event)) configEvent = event;
    configEvent.timeExist = std::clamp(configEvent.timeExist, 0.f, kLongestEvent);
}

bool DataLuckyMachine::CanShow() const {
    return (HasRunToday() && TimeLeft().ticks > 0) || countGamePlay >= configEvent.countGameShow;
}

TimeSpan DataLuckyMachine::TimeLeft() const {
    return timeConfig.timeCountDown.AddSeconds(configEvent.timeExist) - DateTime::Now();
}

void DataLuckyMachine::SetTimeCountDownLuckyMachine() {
    timeConfig.timeCountDown = DateTime::Now();
    SaveTimeConfig();
}

void DataLuckyMachine::RestTime() {
    timeConfig = {};
    SaveTimeConfig();
}

void DataLuckyMachine::AddCount() {
    if (DataLevelManager::Instance().level >= kFirstCountedLevel) ++countGamePlay;
}

void DataLuckyMachine::AddCoin() {
    numberCoinLuckyMachine = std::min(numberCoinLuckyMachine + 1, kCoinsToPlay);
    SaveLuckyMachine();
}

void DataLuckyMachine::SaveLuckyMachine() const {
    Prefs().SetInt(kSpinsKey, countSpinLuckyMachine);
    Prefs().SetInt(kCoinsKey, numberCoinLuckyMachine);
}

void DataLuckyMachine::SaveTimeConfig() const {
    SaveRecord(kTimeKey, timeConfig);
}

} // namespace ribbon
