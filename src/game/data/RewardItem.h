#pragma once

#include "engine/data/Json.h"
#include "game/data/Goods.h"

namespace ribbon {

/// One entry of any reward table. Rewards.h grants and shows it.
struct RewardItem {
    Goods type = Goods::none;
    int amount = 0; ///< a count; minutes of `energy_time`; the id of a skin, wheel set or neon
    int idCar = 0;  ///< of a car
    int idSkin = 0; ///< a skin that comes with the car
    int rate = 0;   ///< its weight in a draw

    bool operator==(const RewardItem&) const = default;

    void Describe(Fields& fields) {
        fields.Required("Type", type)("Amount", amount)("IdCar", idCar)("IdSkin", idSkin)("Rate", rate);
    }
};

} // namespace ribbon
