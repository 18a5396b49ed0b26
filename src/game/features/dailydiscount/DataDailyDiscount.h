#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/NotificationInfo.h"
#include "game/data/RewardItem.h"

namespace ribbon {

/// How an item of the daily discount is paid for: a rewarded ad, or the store's offer. The numbers are in content.
RIBBON_ENUM(DiscountCurrency, Ads = 1, Offer);

/// One of the screen's discounted items.
struct DataItemDailyDiscount {
    int index = 0;
    std::vector<RewardItem> listRewardItem;
    DiscountCurrency currency = DiscountCurrency::Ads;
    int valueSale = 0; ///< the discount shown, in per cent

    void Describe(Fields& fields);
};

/// One reward of the row of steps, claimed when that many offer items have been taken in the cycle.
struct DataRewardDailyDiscount {
    int index = 0;
    int step = 0;
    RewardItem rewardItem;

    void Describe(Fields& fields);
};

/// The stored state of the running cycle.
struct DataUserDailyDiscount {
    int currentDayPurchase = 0; ///< offer items taken in this cycle
    int currentStep = 0;
    DateTime lastDayBuy;  ///< only carried along
    DateTime lastOpenDay; ///< the midnight of the day whose items `listItemReceived` holds
    DateTime startDay = DateTime::Now();
    bool isFirstOpen = false; ///< the first opening's demonstration has run
    std::vector<int> listRewardReceived;
    std::vector<int> listItemReceived;

    void Describe(Fields& fields);
};

/// The daily discount: six items, each to be had once a day for an ad or by taking an offer, and a row of fourteen step
/// rewards that the offers taken in a cycle claim one after another. A cycle is 17 days from its start, shown on the
/// first 15 and hidden on the last 2; then a new one begins from nothing.
///
/// Days are local calendar days. A clock set back renews nothing and starts no cycle; the count goes on once it has
/// caught up again.
class DataDailyDiscount : public SingletonAbstract<DataDailyDiscount> {
public:
    static constexpr int kMaxStep = 14;

    using SingletonAbstract::SingletonAbstract;

    /// Loads the items, the steps and the stored state.
    void Init();
    /// Whether today is a shown day of the cycle. A cycle that has run out is replaced by a new one from today.
    bool CanShowDaily();
    /// On a later day than the one last prepared, the day's items are to be had again. True when they were renewed.
    bool RenewDay();

    bool IsItemReceived(int index) const;
    bool IsRewardReceived(int index) const;
    /// Records an item as taken today; an offer item raises the step. False when it had been taken today already.
    bool TakeItem(const DataItemDailyDiscount& item);
    /// Records a step reward as claimed. False when it had been claimed already.
    bool ClaimReward(int index);
    /// The step reward that the step counter has reached and that has not been claimed, if there is one.
    const DataRewardDailyDiscount* RewardDue() const;

    void SaveData() const;
    void SaveNotiInfo() const;
    /// The day's items are to be had again.
    void ResetNewDay();

    int countItem = 6;
    int countReward = kMaxStep;
    int DisplayDays = 15;
    int HideDays = 2;

    std::vector<DataItemDailyDiscount> DataItemConfig;
    std::vector<DataRewardDailyDiscount> DataRewardConfig;
    DataUserDailyDiscount DataUser;
    NotificationInfo NotiInfo;
};

} // namespace ribbon
