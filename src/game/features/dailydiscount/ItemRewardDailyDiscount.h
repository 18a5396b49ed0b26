#pragma once

#include "game/features/dailydiscount/DataDailyDiscount.h"
#include "game/ui/widgets/ImageIcon.h"

namespace ribbon {

/// One reward of the row of steps: its number, its goods, and whether the counter has reached it and it was claimed.
/// The player never taps it; the screen claims it when the counter arrives.
class ItemRewardDailyDiscount : public Widget {
public:
    using Widget::Widget;

    void Init(const DataRewardDailyDiscount& data);
    /// Grants the reward once: a car comes with its reveal, anything else flies to the top bar.
    void OnClickClaim();
    void SetUiStep();
    void CheckUIReceived();
    bool IsReceived() const;
    const DataRewardDailyDiscount& Data() const { return _data; }

private:
    Group objStepDisable{*this, "objStepDisable"};
    Group objStepEnable{*this, "objStepEnable"};
    Group objClaimed{*this, "objClaimed"};
    ImageIcon imageIcon{*this, "imageIcon"};
    Text txtStep{*this, "txtStep"};
    Button btnClaim{*this, "btnClaim", [this] { OnClickClaim(); }};
    DataRewardDailyDiscount _data;
};

} // namespace ribbon
