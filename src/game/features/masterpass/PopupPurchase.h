#pragma once

#include "engine/ui/Viewport.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The premium offer of the season pass, over its screen: the showcase car of the last tier and the season. Taking it
/// opens the premium track for good and switches the ads off.
class PopupPurchase : public AnimatedScreen {
public:
    static constexpr int kShowcaseCar = 20;
    static constexpr int kShowcaseSkin = 15;

    PopupPurchase() : AnimatedScreen("PopupPurchase") {}

    void Show();

private:
    void OnClickBuy();
    void OnClickClose();
    void OnTaken();
    void OnHideDone() override;

    Viewport imgCar{*this, "imgCar"}; ///< the showcase car on the preview's turntable
    Text txtSeason{*this, "txtSeason"};
    Button btnBuy{*this, "btnBuy", [this] { OnClickBuy(); }};
    Button btnClose{*this, "btnClose", [this] { OnClickClose(); }};

    bool isAsking = false; ///< the store is asking the player
};

} // namespace ribbon
