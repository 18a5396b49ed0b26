#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// One stat line of the upgrade tab: its level as a bar and a count, and the cash that its next step costs.
class ItemUpgradeCar : public Widget {
public:
    ItemUpgradeCar(Widget& parent, std::string name);

    /// Shows the line of that car. The line is the row's place in its list: 0 handling, 1 speed, 2 acceleration.
    void Init(int _index);
    void UpgradeButton();

private:
    void Refresh();

    Text txtTitle{*this, "txtTitle"};
    Text txtPrice{*this, "txtPrice"};
    Button objButton{*this, "objButton", [this] { UpgradeButton(); }};
    Group objDone{*this, "objDone"};
    Animator anim{*this, "anim"};
    Slider imgSlide{*this, "imgSlide"};
    Text txtStep{*this, "txtStep"};

    int indexCar = 0;
};

} // namespace ribbon
