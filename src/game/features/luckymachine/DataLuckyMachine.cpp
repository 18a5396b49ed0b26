/*
 * Keeps the rules and saved state of the event and its slot machine: when the event may run, the
 * coins held, what the reels show and what that pays. Init loads the authored table and the stored
 * counts, and SetConfigLuckyMachine may replace that table later. IsPlayable vets both, which is
 * why the drawing methods do not check for an empty or short table. ChooseResult only draws; Pay
 * has to be called with its result.
 */
#include "game/features/luckymachine/DataLuckyMachine.h"

#include <set>

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "game/core/ItemRandom.h"
#include "game/data/Counting.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"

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
    // Stored counts are forced into range: 5 is the highest spin count that ChooseResult leaves
    // behind and means that the next result is the triple, and 3 coins is the cap that AddCoin
    // keeps.
    KeepWithin(countSpinLuckyMachine, 0, kSpinsBeforeTriple);
    KeepWithin(numberCoinLuckyMachine, 0, kCoinsToPlay);
    SaveLuckyMachine();
    timeConfig = LoadRecord<TimeLuckyMachine>(kTimeKey);

    const Json table = Content().Read("Data/LuckyMachine/Rewards");
    dataConfigLuckyMachine = table.As<std::vector<RewardLuckyMachine>>();
    if (!IsPlayable(dataConfigLuckyMachine)) table.Fail("must hold something to win and a symbol for every cell");
}

void DataLuckyMachine::SetConfigLuckyMachine(std::string_view dataReward, std::string_view dataEvent) {
    std::vector<RewardLuckyMachine> table;
    ReadJson(dataReward, table);
    for (RewardLuckyMachine& symbol : table) {
        if (symbol.type == Goods::energy) symbol.type = Goods::exp_car;
        KeepAtLeast(symbol.rate, 0);
    }
    if (IsPlayable(table)) dataConfigLuckyMachine = std::move(table);

    if (ConfigEventLuckyMachine event; ReadJson(dataEvent, event)) configEvent = event;
    configEvent.timeExist = std::clamp(configEvent.timeExist, 0.f, kLongestEvent);
}

bool DataLuckyMachine::CanShow() const {
    // Today's event may go on whatever the race count, as long as it has time left: begun 10
    // minutes ago with the default length, it has 20 minutes. Otherwise enough races must have
    // been counted in this run.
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
    // The default start time is the present moment, so TimeLeft reads a full length after this;
    // what is forgotten is the day of the last run.
    timeConfig = {};
    SaveTimeConfig();
}

bool DataLuckyMachine::IsPlayable(const std::vector<RewardLuckyMachine>& table) {
    std::set<int> indices;
    for (const RewardLuckyMachine& symbol : table) indices.insert(symbol.index);
    // Counts distinct indices, not rows. ReelAround drops every row that shares the stop's index,
    // so a table with fewer than six indices could leave a reel without enough symbols for its
    // cells.
    return std::ranges::any_of(table, CanBeWon) && int(indices.size()) >= kCellsPerReel;
}

const RewardLuckyMachine& DataLuckyMachine::PickReward() const {
    const RewardLuckyMachine* picked = PickWeighted(dataConfigLuckyMachine);
    // The reference points into the table and dies when SetConfigLuckyMachine replaces it, so
    // callers that keep a symbol need a copy.
    return picked ? *picked : dataConfigLuckyMachine.front();
}

DataLuckyMachine::Result DataLuckyMachine::ChooseResult() {
    Result result;
    const auto pickWinning = [this] {
        // The table is playable, so a winning symbol has a weight and this ends.
        for (;;) {
            if (const RewardLuckyMachine& symbol = PickReward(); symbol.type != Goods::none) return symbol;
        }
    };
    // Starting from 0, five ordinary results raise the count to 5; the sixth call finds 5, resets
    // it and puts one symbol on all the reels.
    if (countSpinLuckyMachine >= kSpinsBeforeTriple) {
        countSpinLuckyMachine = 0;
        result.fill(pickWinning());
    } else {
        ++countSpinLuckyMachine;
        int blanks = 0;
        for (RewardLuckyMachine& reel : result) {
            reel = PickReward();
            // Only a third blank is redrawn, so two blanks beside one paying symbol can stand.
            if (reel.type == Goods::none && ++blanks == kReels) reel = pickWinning();
        }
    }
    SaveLuckyMachine();
    return result;
}

int DataLuckyMachine::Factor(const Result& result) {
    // Compares types alone, not indices or amounts: 50, 100 and 200 of one type count as a triple
    // and pay 100, 200 and 400.
    const bool oneKind = std::ranges::all_of(result, [&](const auto& reel) { return reel.type == result[0].type; });
    return oneKind ? 2 : 1;
}

void DataLuckyMachine::Pay(const Result& result) {
    const int factor = Factor(result);
    for (const RewardLuckyMachine& reel : result) {
        if (reel.type != Goods::none) DataUserManager::Instance().SaveDataReward(reel.type, reel.amount * factor);
    }
}

std::vector<RewardLuckyMachine> DataLuckyMachine::ReelAround(const RewardLuckyMachine& stop) const {
    std::vector<RewardLuckyMachine> others;
    for (const RewardLuckyMachine& symbol : dataConfigLuckyMachine) {
        if (symbol.index != stop.index) others.push_back(symbol);
    }
    Rng().Shuffle(others);
    others.insert(others.begin(), stop);
    return others;
}

void DataLuckyMachine::AddCount() {
    // Races below level 8 do not bring the event closer.
    if (DataLevelManager::Instance().level >= kFirstCountedLevel) ++countGamePlay;
}

void DataLuckyMachine::AddCoin() {
    // A coin taken while three are held leaves the count at three.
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
