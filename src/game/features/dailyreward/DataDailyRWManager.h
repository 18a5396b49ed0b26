#pragma once

#include "engine/data/Json.h"
#include "game/core/SingletonAbstract.h"
#include "game/data/RewardItem.h"

namespace ribbon {

struct DataDailyReward {
    DateTime firstTime;     ///< the day on which the current cell was reached
    DateTime lastTime;      ///< the last day of a start or a claim
    bool isCollect = false; ///< today's cell has been claimed
    int countCollect = 0;   ///< the index of today's cell

    void Describe(Fields& fields) {
        fields("FirstTime", firstTime)("LastTime", lastTime)("IsCollect", isCollect)("CountCollect", countCollect);
    }
};

/// One cell of the calendar.
struct DailyRewardCell {
    Goods goods = Goods::none;
    int value = 0;

    void Describe(Fields& fields) { fields.Required("Goods", goods).Required("Value", value); }
};

/// The calendar as it is authored.
struct DailyRewardConfig {
    std::array<DailyRewardCell, 7> cells;
    int value_1 = 0; ///< cash, from the last cell once its cars are given
    int value_2 = 0; ///< car experience, beside that cash

    void Describe(Fields& fields);
};

/// The seven-day login calendar. The streak counts the days on which the game was started, claimed or not, and begins
/// again after a missed day or after the last cell.
class DataDailyRWManager : public SingletonAbstract<DataDailyRWManager> {
public:
    static constexpr int kDays = 7;
    /// The car that the last cell gives.
    static constexpr int idCarRW = 11;

    using SingletonAbstract::SingletonAbstract;

    void Init();
    /// Whether the calendar should open by itself.
    bool CanRewardDaily();
    /// Marks today's cell, once, without paying it.
    bool Collect();
    /// Claims today's cell, once, and pays it: its goods, or from the last cell the car while one is left to give and
    /// cash and car experience after that. Returns what was paid, for the fly-in; nothing when today's cell has been
    /// claimed already.
    std::vector<RewardItem> ClaimToday();
    const DailyRewardCell& TodayCell() const { return config.cells.at(data.countCollect); }
    void SaveData() const;

    /// How many cars the last cell still has to give; after that it pays cash and experience.
    static int CountCar();
    /// With every claim of the last cell.
    static void LowerCountCar();

    DataDailyReward data;
    DailyRewardConfig config;

private:
    void BeginDay(DateTime today);

    bool isFirstOpen = false;
};

} // namespace ribbon
