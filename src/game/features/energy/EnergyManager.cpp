/*
 * Passes the game's energy requests on to EnergySystem, pricing an action at one unit and, through
 * Proceed, either running the callback or raising notEnough.
 */
#include "game/features/energy/EnergyManager.h"

#include <limits>

#include "game/features/energy/EnergySystem.h"

namespace ribbon {

void EnergyManager::UseEnergy(const Action& onDone) const {
    Proceed(EnergySystem::Instance().TrySpendEnergy(1), onDone);
}

void EnergyManager::HasEnoughEnergy(const Action& onDone) const {
    Proceed(EnergySystem::Instance().HasEnoughEnergy(1), onDone);
}

void EnergyManager::AddEnergy(float amount, bool isUpdateUI) const {
    constexpr std::numeric_limits<int> kInt;
    if (!(amount >= 1)) return; // nothing, and no number at all
    // A float beyond the range of int has no defined conversion, so larger amounts become the int
    // maximum; 2.9 becomes 2.
    EnergySystem::Instance().GrantEnergy(amount < float(kInt.max()) ? static_cast<int>(amount) : kInt.max(),
                                         isUpdateUI);
}

void EnergyManager::LimitedEnergy(int minutes) const {
    EnergySystem::Instance().ActivateUnlimitedPassMinutes(minutes);
}

void EnergyManager::Proceed(bool isEnough, const Action& onDone) const {
    if (!isEnough) return notEnough();
    if (onDone) onDone();
}

} // namespace ribbon
