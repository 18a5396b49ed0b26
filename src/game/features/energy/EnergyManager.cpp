#include "game/features/energy/EnergyManager.h"

#include "game/features/energy/EnergySystem.h"

namespace ribbon {

void EnergyManager::UseEnergy(const Action& onDone) const {
    Proceed(EnergySystem::Instance().TrySpendEnergy(1), onDone);
}

void EnergyManager::HasEnoughEnergy(const Action& onDone) const {
    Proceed(EnergySystem::Instance().HasEnoughEnergy(1), onDone);
}

void EnergyManager::AddEnergy(int amount, bool isUpdateUI) const {
    EnergySystem::Instance().GrantEnergy(amount, isUpdateUI);
}

void EnergyManager::LimitedEnergy(int minutes) const {
    EnergySystem::Instance().ActivateUnlimitedPassMinutes(minutes);
}

void EnergyManager::Proceed(bool isEnough, const Action& onDone) const {
    if (!isEnough) return notEnough();
    if (onDone) onDone();
}

} // namespace ribbon
