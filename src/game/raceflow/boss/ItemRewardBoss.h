#pragma once

#include "engine/ui/Widgets.h"
#include "game/data/RewardItem.h"

namespace ribbon {

/// One prize of a beaten boss: an amount of cash or car experience, or a paint, neon or wheel set. It flies out of the
/// opened chest, and its claim grants it, counted goods with a flight to the top bar.
class ItemRewardBoss : public Widget {
public:
    using Widget::Widget;

    void Init(const RewardItem& data);
    /// Flies out of `chest`: from there to its place in `seconds`, growing from nothing.
    void FlyOut(Widget& chest);
    void PlayAnimClaim();

private:
    void ShowImage();

    Widget itemMove{*this, "itemMove"};
    Group objCash{itemMove, "objCash"};
    Group objExpCar{itemMove, "objExpCar"};
    Image imgSkin{itemMove, "imgSkin"};
    Image imgNeon{itemMove, "imgNeon"};
    Image imgWheel{itemMove, "imgWheel"};
    Text txtAmount{itemMove, "txtAmount"};

    RewardItem _data;
};

} // namespace ribbon
