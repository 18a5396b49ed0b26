#pragma once

#include "game/features/energy/EnergySystem.h"

namespace ribbon {

/// Puts a price in energy on some action. Unlike a race, it fails silently.
class EnergyGate : public Component {
public:
    using Component::Component;

    void SetEnergyCost(int cost) { energyCost = std::max(1, cost); }

    void Attempt() const {
        EnergySystem* energy = EnergySystem::Find();
        if (energy && energy->TrySpendEnergy(energyCost)) onGranted();
    }

    Signal<> onGranted;

private:
    int energyCost = 1;
};

} // namespace ribbon
