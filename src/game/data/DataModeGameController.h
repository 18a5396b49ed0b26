#pragma once

#include "game/core/ItemRandom.h"
#include "game/core/SingletonAbstract.h"
#include "game/data/Counting.h"
#include "game/data/ModeGame.h"
#include "game/data/NotificationInfo.h"
#include "game/race/SkillType.h"

namespace ribbon {

/// The player level at which each special mode opens.
struct LevelUnlockMode {
    int levelSuperKart = 15;
    int levelDestroyTank = 10;

    void Describe(Fields& fields) { fields("LevelSuperKart", levelSuperKart)("LevelDestroyTank", levelDestroyTank); }
};

/// The once-a-day lock of a special mode, the tank mode's too.
struct TimeSuperKartData {
    DateTime timeResetMode;     ///< when an ad last lifted the lock
    DateTime timeDoneSuperKart; ///< when a run was last completed

    void Describe(Fields& fields) { fields("TimeResetMode", timeResetMode)("TimeDoneSuperKart", timeDoneSuperKart); }
};

/// What a special mode's card offers today.
enum class ModeDay {
    Locked,      ///< below the player level that opens the mode
    Playable,    ///< not yet completed today, or its lock lifted by an ad
    DoneAdReset, ///< completed today; an ad may lift the lock once
    Done,        ///< completed today, and the ad already used: open again at midnight
};

/// Which mode is being played, and the state of the two special ones. Every launch begins in the normal mode.
class DataModeGameController : public SingletonAbstract<DataModeGameController> {
public:
    using SingletonAbstract::SingletonAbstract;

    /// Loads the four stored records, the badges first. It runs when the controller is made, so that the home screen,
    /// the missions hub and the tank result always find them.
    void Init();
    void InitNoti();
    void InitTimeSuperKart();
    void InitTimeDestroyTank();
    void SetModeGame(ModeGame mode) { modeGame = mode; }
    /// Whether that mode is played; without the controller, as on a track raced alone, only the normal one is.
    static bool IsModeGame(ModeGame mode) {
        const DataModeGameController* modes = Find();
        return modes ? modes->modeGame == mode : mode == ModeGame::Normal;
    }
    static bool IsSuperKart() { return IsModeGame(ModeGame::SuperKart); }
    void SetLevelUnlockMode(std::string_view json);

    void SaveTimeSuperKart() const;
    void SaveTimeDestroyTank() const;
    void SaveNotiInfoSuperKart() const;
    void SaveNotiInfoDestroyTank() const;
    void ResetNoti();

    // The two special modes alike. Any mode but the tank's is the kart's.

    int LevelUnlock(ModeGame mode) const;
    TimeSuperKartData& TimeData(ModeGame mode);
    const TimeSuperKartData& TimeData(ModeGame mode) const;
    NotificationInfo& NotiInfo(ModeGame mode);
    const NotificationInfo& NotiInfo(ModeGame mode) const;
    void SaveTime(ModeGame mode) const;
    void SaveNotiInfo(ModeGame mode) const;

    /// A moment counts for today from today's local midnight on. A moment ahead of the clock, left by a clock set
    /// back, counts too: the day's lock holds until the clock passes the day it was written on.
    static bool IsToday(DateTime moment) { return moment >= DateTime::Today(); }
    /// The card of the mode for a player of that level, by the clock now.
    ModeDay Day(ModeGame mode, int playerLevel) const;
    /// A run of the mode was completed now.
    void MarkDone(ModeGame mode);
    /// A watched ad lifts today's lock: the mode is playable once more, and the ad is used for the day.
    void ResetByAd(ModeGame mode);
    /// Whether home's missions badge calls for the mode: it has not been started today, or it was done today and an
    /// ad may still lift its lock.
    bool IsBadgeDue(ModeGame mode, int playerLevel) const;

    /// Whether a rival uses the skill that it has just picked up: an even draw, in which a roll of exactly one half
    /// still counts as a yes.
    static bool EnemyCanUseSkill(double roll = Rng().Unit());

    // The tank run's counters. Every change is announced on the event bus.

    void ResetCountBullet() { SetCountBullet(0); }
    void AddCountBullet(int amount) { SetCountBullet(Sum(countBullet, amount)); }
    /// Never below 0.
    void RemoveCountBullet(int amount) { SetCountBullet(std::max(0, Sum(countBullet, -int64_t{amount}))); }
    void ResetCountTargetDestroy() { SetCountTargetDestroy(0); }
    void AddCountTargetDestroy(int amount) { SetCountTargetDestroy(Sum(countTargetDestroy, amount)); }

    ModeGame modeGame = ModeGame::Normal;
    LevelUnlockMode levelUnlockMode;

    /// The odds of an item box as the game comes.
    static std::vector<ItemRandom<SkillType>> DefaultItemRandoms() {
        return {{SkillType::nitro, 35}, {SkillType::shield, 25}, {SkillType::rocket, 35}, {SkillType::freeze, 5}};
    }

    /// The odds of an item box.
    std::vector<ItemRandom<SkillType>> itemRandoms = DefaultItemRandoms();
    TimeSuperKartData timeSuperKartData;
    NotificationInfo notiInfoSuperKart;
    bool isNotiAdsSuperKart = true;

    int countBullet = 0;
    int countTargetDestroy = 0;
    TimeSuperKartData timeDestroyTankData;
    NotificationInfo notiInfoDestroyTank;
    bool isNotiAdsDestroyTank = true;

private:
    void LateAwake() override { Init(); }
    static int Sum(int count, int64_t change) {
        AddSaturating(count, change);
        return count;
    }
    void SetCountBullet(int count);
    void SetCountTargetDestroy(int count);
};

} // namespace ribbon
