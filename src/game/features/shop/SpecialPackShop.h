#pragma once

#include "game/features/shop/RewardIcon.h"

namespace ribbon {

/// One special pack: its name, what it gives and the button that buys it.
class ShopRewardItem : public Widget {
public:
    using Widget::Widget;

    void Init(int id);
    /// Where the pack's goods fly from.
    Widget& RectIcons() { return rectIcons; }

private:
    Text txtName{*this, "txtName"};
    Group rectIcons{*this, "rectIcons"};
    List<RewardIcon> items{rectIcons, "items"};
    Text txtPriceSpecial{*this, "txtPriceSpecial"};
    Button btnSpecialPack{*this, "btnSpecialPack"};

    friend class SpecialPackShop;
};

/// The shop's section of three special packs. Taking one gives all its goods and switches the ads off.
class SpecialPackShop : public Widget {
public:
    explicit SpecialPackShop(Widget& parent, std::string name);

    void OnClickBuy(int id);

private:
    void OnTaken(int id);

    List<ShopRewardItem> dataReward{*this, "dataReward"};
};

} // namespace ribbon
