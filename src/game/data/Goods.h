#pragma once

#include "engine/core/Enum.h"

namespace ribbon {

/// Everything that can be won or paid. The names and the numbers both appear in stored and fetched text.
RIBBON_ENUM(Goods, cash = 1, nitro, shield, car, skin, neon, clutch, piston, leaf_spring, random_card, wheel, exp_car,
            energy, energy_time, none = 99);

RIBBON_ENUM(TypeBooster, Nitro, Shield);

/// The upgrade cards, in the order of a car's special lines.
inline constexpr Goods kCardKinds[] = {Goods::leaf_spring, Goods::clutch, Goods::piston};

constexpr bool IsCard(Goods goods) {
    return goods == Goods::leaf_spring || goods == Goods::clutch || goods == Goods::piston;
}

/// A car, skin, wheel set or neon: something owned once, not counted.
constexpr bool IsCatalogueItem(Goods goods) {
    return goods == Goods::car || goods == Goods::skin || goods == Goods::wheel || goods == Goods::neon;
}

/// What `DataUserManager::SaveDataReward` grants.
constexpr bool IsWalletGoods(Goods goods) {
    return goods == Goods::cash || goods == Goods::nitro || goods == Goods::shield || goods == Goods::exp_car ||
           goods == Goods::energy || goods == Goods::energy_time;
}

} // namespace ribbon
