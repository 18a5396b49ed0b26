#pragma once

#include "game/ui/widgets/UIStar.h"

namespace ribbon {

/// A car's name, rarity and three stats, as numbers and as bars: the garage's stats panel and the reveal's.
class UiCarInfo : public Widget {
public:
    using Widget::Widget;

    /// With the player's upgrades of that car.
    void Init(int idCar);
    /// Only one stat line: 0 handling, 1 speed, 2 acceleration.
    void ShowLine(int idCar, int line);

private:
    Text txtNameCar{*this, "txtNameCar"};
    UIStar uIStar{*this, "uIStar"};
    Text txtHanding{*this, "txtHanding"};
    Text txtSpeed{*this, "txtSpeed"};
    Text txtAcceleration{*this, "txtAcceleration"};
    Slider sliderHanding{*this, "sliderHanding"};
    Slider sliderSpeed{*this, "sliderSpeed"};
    Slider sliderAcceleration{*this, "sliderAcceleration"};
};

/// A stat's share of its full bar, 0 to 1. A stat beyond the race's top value still fills the bar, and no more.
float StatBarShare(int line, float value);

} // namespace ribbon
