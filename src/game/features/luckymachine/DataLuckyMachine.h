#pragma once

#include <array>

#include "engine/core/Signal.h"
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
    /// Cells on each reel, every one a symbol of its own; the first is where the reel stops.
    static constexpr int kCellsPerReel = 6;
    static constexpr int kReels = 3;
    using Result = std::array<RewardLuckyMachine, kReels>;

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

    /// One symbol of the table by its weight; the first when no weight is positive.
    const RewardLuckyMachine& PickReward() const;
    /// The next result of the reels, never three blanks. Every sixth is a sure triple of one symbol that pays, counted
    /// across openings; the count is saved.
    Result ChooseResult();
    /// Three symbols of one kind pay twice.
    static int Factor(const Result& result);
    /// Gives what the reels show and saves the wallet.
    static void Pay(const Result& result);
    /// The symbols that fill a reel around `stop`: `stop` first, then every other symbol in a random order.
    std::vector<RewardLuckyMachine> ReelAround(const RewardLuckyMachine& stop) const;
    /// A table with something to win and a symbol for every cell of a reel.
    static bool IsPlayable(const std::vector<RewardLuckyMachine>& table);

    /// Counts a finished race.
    void AddCount();
    /// A coin has been picked up. Saves.
    void AddCoin();

    void SaveLuckyMachine() const;
    void SaveTimeConfig() const;

    /// A taken coin has finished its leap: the race HUD shows the count.
    Signal<> coinShown;

    bool isActiveEvent = false;    ///< kept by the home screen's countdown
    int countGamePlay = 0;         ///< of this run
    int countSpinLuckyMachine = 0; ///< results since the last sure triple
    int numberCoinLuckyMachine = 0;
    std::vector<RewardLuckyMachine> dataConfigLuckyMachine;
    TimeLuckyMachine timeConfig;
    ConfigEventLuckyMachine configEvent;
};

} // namespace ribbon
