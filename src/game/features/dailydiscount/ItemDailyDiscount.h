#pragma once

#include "game/features/dailydiscount/DataDailyDiscount.h"
#include "game/ui/widgets/ImageIcon.h"

namespace ribbon {

/// One discounted item of the day: its goods, its discount, and the button that takes it, for an ad or by the store's
/// offer. Taken, it shows so until the day's items renew.
class ItemDailyDiscount : public Widget {
public:
    using Widget::Widget;

    void Init(const DataItemDailyDiscount& data);
    bool IsReceived() const;
    const DataItemDailyDiscount& Data() const { return _data; }

private:
    void OnClickAds();
    void OnClickPurchase();
    /// Records it as taken and shows so; its goods come when the popup that shows them closes.
    void OnBuyDone();
    void ShowState();

    List<ImageIcon> imageIcons{*this, "imageIcons"};
    Group objSale{*this, "objSale"};
    Text txtSale{objSale, "txtSale"};
    Group objBuyDone{*this, "objBuyDone"};
    Button btnAds{*this, "btnAds", [this] { OnClickAds(); }};
    Button btnPurchase{*this, "btnPurchase", [this] { OnClickPurchase(); }};
    Text txtPrize{btnPurchase, "txtPrize"}; ///< the offer's label
    DataItemDailyDiscount _data;
    bool isAsking = false; ///< an ad or the store is asking the player
};

} // namespace ribbon
