#pragma once

#include "engine/core/Signal.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// How the rest of the game spends and grants energy.
class EnergyManager : public SingletonAbstract<EnergyManager> {
public:
    using SingletonAbstract::SingletonAbstract;

    /// Spends one unit and runs `onDone`, or tells the player that there is none.
    void UseEnergy(const Action& onDone = {}) const;
    /// The same without spending.
    void HasEnoughEnergy(const Action& onDone = {}) const;
    /// Grants the whole units of `amount`.
    void AddEnergy(float amount, bool isUpdateUI = true) const;
    /// Starts or extends the unlimited pass.
    void LimitedEnergy(int minutes) const;

    /// The player asked for a race and has no energy for it.
    Signal<> notEnough;

private:
    void Proceed(bool isEnough, const Action& onDone) const;
};

} // namespace ribbon
