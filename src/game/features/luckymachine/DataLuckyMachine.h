#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/RewardItem.h"

namespace ribbon {

/// One symbol of the reels and what it pays. `Goods::none` is the blank.
struct RewardLuckyMachine : RewardItem {
    int index = 0; ///< tells it from the other symbols

    void Describe(Fields& fields) {
        RewardItem::Describe(fields);
        fields("Index", index);
    }
};

struct ConfigEventLuckyMachine {
    bool isShow = true;
    int countGameShow = 2;  ///< races in this run before the event may begin
    float timeExist = 1800; ///< seconds that it lasts

    void Describe(Fields& fields) { fields("IsShow", isShow)("CountGameShow", countGameShow)("TimeExist", timeExist); }
};

struct TimeLuckyMachine {
    DateTime timeCountDown = DateTime::Now(); ///< when the last event began
    DateTime lastDate;                        ///< when the home screen last ran one

    void Describe(Fields& fields) { fields("TimeCountDown", timeCountDown)("LastDate", lastDate); }
};

/// The lucky event, during which tracks carry coins, and the slot machine that three of them open.
class DataLuckyMachine : public SingletonAbstract<DataLuckyMachine> {
public:
    static constexpr int kCoinsToPlay = 3;
    /// So many drawn results are followed by a sure triple.
    static constexpr int kSpinsBeforeTriple = 5;

    using SingletonAbstract::SingletonAbstract;

    void Init();
    /// Takes the two remote texts. A table that is empty, unreadable or cannot be won leaves the authored one.
    void SetConfigLuckyMachine(std::string_view dataReward, std::string_view dataEvent);

    /// Whether the home screen may run the event now.
    bool CanShow() const;
    bool HasRunToday() const { return timeConfig.lastDate.Date() == DateTime::Today(); }
    /// Of the last event. Below zero once it is over, and above its length when the clock has been set back.
    TimeSpan TimeLeft() const;
    DateTime GetTimeCountDownLuckyMachine() const { return timeConfig.timeCountDown; }
    /// The event begins now.
    void SetTimeCountDownLuckyMachine();
    void RestTime();

    /// Counts a finished race.
    void AddCount();
    /// A coin has been picked up. Saves.
    void AddCoin();

    void SaveLuckyMachine() const;
    void SaveTimeConfig() const;

    bool isActiveEvent = false;    ///< kept by the home screen's countdown
    int countGamePlay = 0;         ///< of this run
    int countSpinLuckyMachine = 0; ///< results since the last sure triple
    int numberCoinLuckyMachine = 0;
    std::vector<RewardLuckyMachine> dataConfigLuckyMachine;
    TimeLuckyMachine timeConfig;
    ConfigEventLuckyMachine configEvent;
};

} // namespace ribbon
