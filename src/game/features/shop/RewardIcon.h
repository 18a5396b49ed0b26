#pragma once

#include "engine/ui/Widgets.h"
#include "game/data/Rewards.h"

namespace ribbon {

/// One of the goods that a bundle of the shop gives: its picture and its amount. It is also where the goods fly from.
class RewardIcon : public Widget {
public:
    using Widget::Widget;

    void Show(const RewardItem& reward) {
        imgIcon.SetSource(RewardPicture(reward));
        txtAmount.SetText(RewardAmountText(reward));
    }

private:
    Image imgIcon{*this, "imgIcon"};
    Text txtAmount{*this, "txtAmount"};
};

} // namespace ribbon
