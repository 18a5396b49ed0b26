/*
 * Shows one discounted item and lets the player take it through a rewarded ad or the store's
 * offer. Both ways end alike: OnBuyDone records the item and redraws the cell, then the screen's
 * popup shows the goods. Whether the item is taken is asked of DataDailyDiscount and not kept
 * here, so filling the cell again is enough after the day's items renew.
 */
#include "game/features/dailydiscount/ItemDailyDiscount.h"

#include <fmt/format.h>

#include "game/data/DataLevelManager.h"
#include "game/data/Rewards.h"
#include "game/features/dailydiscount/UIDailyDiscount.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/services/Offers.h"
#include "game/ui/UIManager.h"

namespace ribbon {

void ItemDailyDiscount::Init(const DataItemDailyDiscount& data) {
    _data = data;
    isAsking = false;
    txtSale.SetText(fmt::format("-{}%", data.valueSale));
    txtPrize.SetText("GET");
    imageIcons.Resize(static_cast<int>(data.listRewardItem.size()));
    for (size_t i = 0; i < data.listRewardItem.size(); ++i)
        imageIcons[static_cast<int>(i)].Init(data.listRewardItem[i]);
    Set("offer", data.currency == DiscountCurrency::Offer);
    ShowState();
}

bool ItemDailyDiscount::IsReceived() const {
    return DataDailyDiscount::Instance().IsItemReceived(_data.index);
}

// One of three shows: the mark for a taken item, the offer button or the ad button. The sale tag
// goes with the offer button.
void ItemDailyDiscount::ShowState() {
    const bool isReceived = IsReceived();
    objBuyDone.SetActive(isReceived);
    btnPurchase.SetActive(!isReceived && _data.currency == DiscountCurrency::Offer);
    btnAds.SetActive(!isReceived && _data.currency == DiscountCurrency::Ads);
    objSale.SetActive(!isReceived && _data.currency == DiscountCurrency::Offer);
}

void ItemDailyDiscount::OnClickAds() {
    if (IsReceived() || isAsking) return;
    AdsManager::Instance().ShowReward(*this, [this] {
        // Checked again, because the item may have been taken between the tap and the end of the
        // ad.
        if (IsReceived()) return;
        OnBuyDone();
        Hub().Get<UIDailyDiscount>().ShowPopupReward(_data.listRewardItem, _data.currency);
        FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, AdPosRw::pack_daily_discount);
    });
}

void ItemDailyDiscount::OnClickPurchase() {
    if (IsReceived() || isAsking) return;
    isAsking = true;
    std::string goods;
    for (const RewardItem& reward : _data.listRewardItem) {
        if (!goods.empty()) goods += ", ";
        goods += fmt::format("{} {}", RewardAmountText(reward), RewardName(reward));
    }
    // The icon comes from the first reward, so the item's list must hold at least one.
    const platform::Offer offer{.title = fmt::format("Daily Discount -{}%", _data.valueSale),
                                .description = goods,
                                .icon = RewardPicture(_data.listRewardItem.front())};
    AskOffer(
        *this, offer,
        [this] {
            // Freed before the check, so that an early return does not leave the button dead.
            isAsking = false;
            if (IsReceived()) return;
            // Must precede the popup and the log: both use currentStep, which this purchase
            // raises.
            OnBuyDone();
            Hub().Get<UIDailyDiscount>().ShowPopupReward(_data.listRewardItem, _data.currency);
            FirebaseCtrl& analytics = FirebaseCtrl::Instance();
            analytics.LogEventDailyDiscount(DataLevelManager::Instance().level, ActionDailyDiscount::buy);
            analytics.LogStackPackDailyDiscount(DataDailyDiscount::Instance().DataUser.currentStep);
        },
        [this] { isAsking = false; });
}

void ItemDailyDiscount::OnBuyDone() {
    DataDailyDiscount::Instance().TakeItem(_data);
    ShowState();
}

} // namespace ribbon
