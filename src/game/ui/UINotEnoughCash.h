#pragma once

#include "engine/core/Enum.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// What the player lacks.
RIBBON_ENUM(NotificationType, Shop, Exp_Car, Energy);

/// Tells the player that a purchase, a transform or a race needs more than they have, and offers the shop.
class UINotEnoughCash : public AnimatedScreen {
public:
    static constexpr const char* CASH = "NOT ENOUGH CASH";
    static constexpr const char* EXPCAR = "NOT ENOUGH ENERGY";
    static constexpr const char* ENERGY = "NOT ENOUGH ENERGY";

    UINotEnoughCash() : AnimatedScreen("UINotEnoughCash") {}

    void Appear(NotificationType type);
    void SetUI(NotificationType type);
    void Disappear();
    /// Gone at once, without the exit.
    void Disable();
    void GoToStore();

private:
    void OnHideDone() override;

    Text txtTitle{*this, "txtTitle"};
    Group icShop{*this, "icShop"};
    Group icExpCar{*this, "icExpCar"};
    Group icEnergy{*this, "icEnergy"};
    Button btnClose{*this, "btnClose", [this] { Disappear(); }};
    Button btnStore{*this, "btnStore", [this] { GoToStore(); }};
};

} // namespace ribbon
