#pragma once

#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "game/features/specialdeals/DealCountdown.h"

namespace ribbon {

/// A special deal's tile in the shop, which the shop shows while that deal is on offer.
///
/// Taking it gives the bundle at once; the shop takes no taps until, a second later, the reveal of the car opens,
/// whose closing takes the player from the shop to the garage.
class DealInshopUI : public Widget {
public:
    DealInshopUI(Widget& parent, std::string name, SpecialDealName deal);

    /// The tile's button.
    void Buy();

    SpecialDealName Deal() const { return specialDealName; }

private:
    void OnEnable() override { txtTime.StartCountDown(); }

    void OnTaken();
    void Close1();

    const SpecialDealName specialDealName;

    Image imgCar{*this, "imgCar"};
    Text txtName{*this, "txtName"};
    Text txtCash{*this, "txtCash"};
    Group rectCash{*this, "rectCash"}; ///< where the cash flies from
    DealCountdown txtTime{*this, "txtTime"};
    Text txtPrice{*this, "txtPrice"};
    Button btnBuy{*this, "btnBuy", [this] { Buy(); }};

    bool isAsking = false; ///< the store is asking the player
};

} // namespace ribbon
