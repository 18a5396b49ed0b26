#pragma once

#include "engine/ui/Widgets.h"
#include "game/data/RewardItem.h"

namespace ribbon {

/// The picture of one kind of goods with its amount beneath, as the offers, the season pass and the lucky machine show
/// what they give.
class ImageIcon : public Widget {
public:
    using Widget::Widget;

    /// The reward's picture, and its amount when `isShowAmount` and it is counted.
    void Init(const RewardItem& reward, bool isShowAmount = true);
    void Init(std::string picture, std::string amount, bool isShowAmount);

    std::string Picture() const { return icon.Source(); }
    std::string Amount() const { return txtAmount.GetText(); }

private:
    Image icon{*this, "icon"};
    Text txtAmount{*this, "txtAmount"};
};

} // namespace ribbon
