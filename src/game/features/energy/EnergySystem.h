#pragma once

#include "engine/core/Signal.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

struct EnergySettings {
    int maxEnergy = 10;
    float regenPerMinute = 0.1f;
    float tickSeconds = 1; ///< unscaled
};

/// The energy that races cost. It refills on the wall clock, so time away from the game counts. What is granted above
/// the capacity waits in an overflow that is spent first, and an unlimited pass makes everything free while it lasts.
class EnergySystem : public SingletonAbstract<EnergySystem> {
public:
    explicit EnergySystem(Node& node, EnergySettings settings = {});

    /// As displayed: full during a pass, and without the overflow.
    int CurrentEnergy() const { return IsUnlimitedPassActive() ? settings.maxEnergy : currentEnergy; }
    int MaxEnergy() const { return settings.maxEnergy; }
    int OverflowEnergy() const { return overflowEnergy; }
    bool IsAtOrAboveCap() const { return currentEnergy >= settings.maxEnergy; }
    bool IsUnlimitedPassActive() const;
    bool HasEnoughEnergy(int requiredAmount) const;
    int GetSecondsUntilFull() const;
    /// Such as "1H 30M".
    std::string GetUnlimitedPassTimeRemaining() const;

    bool TrySpendEnergy(int amount);
    /// What is granted during a pass is lost.
    void GrantEnergy(int amount, bool isUpdateUI);
    /// The pass lasts at least this long from now; minutes do not add up.
    void ActivateUnlimitedPassMinutes(int minutes);
    void ClearOverflow();

    Signal<int, int> onEnergyChanged; ///< the displayed energy and the overflow
    Signal<> onUnlimitedPassStarted;
    Signal<> onUnlimitedPassEnded;

private:
    void LateAwake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }

    /// Seconds for one unit.
    double Interval() const;
    void Regenerate();
    void ScheduleNextRegenIfNeeded();
    /// Like it, but a unit that is on its way keeps its time.
    void KeepRegenerating();
    void CheckPassBoundary();
    void RaiseChanged() const { onEnergyChanged(CurrentEnergy(), overflowEnergy); }
    void Save() const;

    EnergySettings settings;
    int currentEnergy = 10;
    int overflowEnergy = 0;
    double nextRegenUnixTime = 0;          ///< UTC seconds; 0 while no unit is on its way
    double unlimitedPassUntilUnixTime = 0; ///< UTC seconds
    float tickAccum = 0;                   ///< seconds since the last tick
    bool lastUnlimitedState = false;
};

} // namespace ribbon
