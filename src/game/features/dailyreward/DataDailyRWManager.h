#pragma once

#include "engine/data/Json.h"
#include "game/core/SingletonAbstract.h"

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
    /// Marks today's cell, once. On true the caller pays it.
    bool Collect();
    void SaveData() const;

    /// How many cars the last cell still has to give; after that it pays cash and experience.
    static int CountCar();
    /// With every claim of the last cell.
    static void LowerCountCar();

    DataDailyReward data;

private:
    void BeginDay(DateTime today);

    bool isFirstOpen = false;
};

} // namespace ribbon
