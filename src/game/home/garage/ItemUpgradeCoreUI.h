#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// One special line of the upgrade tab, raised with cash and part cards of its own kind: leaf springs, clutches or
/// pistons. Each step adds a point to the stat of the same line.
class ItemUpgradeCoreUI : public Widget {
public:
    ItemUpgradeCoreUI(Widget& parent, std::string name);

    void Init(int _indexCar);
    void UpgradeBTN();
    /// The cards are missing: the popup says where to find them.
    void CardBTN();

private:
    void CheckUIDone();

    Image imgIcon{*this, "imgIcon"};
    Text txtLevel{*this, "txtLevel"};
    Text txtCountCard{*this, "txtCountCard"};
    Button objBtnCoin{*this, "objBtnCoin", [this] { UpgradeBTN(); }};
    Text txtCoin{objBtnCoin, "txtCoin"};
    Button objBtnCard{*this, "objBtnCard", [this] { CardBTN(); }};
    Text txtCoinCarBT{objBtnCard, "txtCoinCarBT"};
    Group objDone{*this, "objDone"};
    Animator anim{*this, "anim"};
    Slider imgSlide{*this, "imgSlide"};

    int indexCar = 0;
};

} // namespace ribbon
