/*
 * Loads the discount's items and step rewards from content and keeps the player's progress in a
 * stored record. Init must run first, as the other methods work on what it loads. CanShowDaily
 * replaces a cycle that has run out, RenewDay clears the taken items on a later day, and TakeItem
 * raises the counter that RewardDue compares with the rewards' steps. A change made by these
 * methods is saved at once.
 */
#include "game/features/dailydiscount/DataDailyDiscount.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"

namespace ribbon {
namespace {

constexpr const char* kKey = "DataDailyDiscount";
constexpr const char* kNotiKey = "NotiDailyDiscount";
constexpr const char* kPathResourceItem = "Data/DailyDiscount/DataItem/{}";
constexpr const char* kPathResourceReward = "Data/DailyDiscount/DataReward/{}";

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

void DataItemDailyDiscount::Describe(Fields& fields) {
    fields("index", index)("listRewardItem", listRewardItem)("currency", currency)("valueSale", valueSale);
}

void DataRewardDailyDiscount::Describe(Fields& fields) {
    fields("index", index)("step", step)("rewardItem", rewardItem);
}

void DataUserDailyDiscount::Describe(Fields& fields) {
    fields("CurrentDayPurchase", currentDayPurchase)("CurrentStep", currentStep)("LastDayBuy", lastDayBuy);
    fields("LastOpenDay", lastOpenDay)("StartDay", startDay)("IsFirstOpen", isFirstOpen);
    fields("ListRewardReceived", listRewardReceived)("ListItemReceived", listItemReceived);
}

void DataDailyDiscount::Init() {
    DataItemConfig.clear();
    for (int index = 0; index < countItem; ++index) {
        const Json file = Content().Read(fmt::format(kPathResourceItem, index));
        DataItemConfig.push_back(file.As<DataItemDailyDiscount>());
        // The received lists hold these numbers, so two files with the same index would be marked
        // as taken together.
        if (DataItemConfig.back().index != index) file["index"].Fail("must be the file's number");
    }
    DataRewardConfig.clear();
    for (int index = 0; index < countReward; ++index) {
        const Json file = Content().Read(fmt::format(kPathResourceReward, index));
        DataRewardConfig.push_back(file.As<DataRewardDailyDiscount>());
        if (DataRewardConfig.back().index != index) file["index"].Fail("must be the file's number");
    }
    DataUser = LoadRecord<DataUserDailyDiscount>(kKey);
    // A stored step beyond the row would claim nothing and block nothing, but it would show a full bar for no reason.
    DataUser.currentStep = std::clamp(DataUser.currentStep, 0, kMaxStep);
    NotiInfo = LoadRecord<NotificationInfo>(kNotiKey);
    Prefs().Flush();
}

// With 15 shown and 2 hidden days, days 0 to 14 give true, 15 and 16 give false, and day 17 starts
// a new cycle. A clock set before the start counts as day 0.
bool DataDailyDiscount::CanShowDaily() {
    const int cycle = DisplayDays + HideDays;
    const int days = std::max(0, (DateTime::Today() - DataUser.startDay.Date()).Days());
    if (days >= cycle) {
        // The whole record goes back to its defaults: the counters, both lists and `isFirstOpen`,
        // so the demonstration plays again.
        DataUser = DataUserDailyDiscount{.startDay = DateTime::Today()};
        SaveData();
        // The new cycle begins with a shown day.
        return true;
    }
    return days % cycle < DisplayDays;
}

bool DataDailyDiscount::RenewDay() {
    const DateTime today = DateTime::Today();
    if (today <= DataUser.lastOpenDay.Date()) return false;
    // Stamped before ResetNewDay, which saves the record and so stores the new date together with
    // the emptied list.
    DataUser.lastOpenDay = today;
    ResetNewDay();
    return true;
}

bool DataDailyDiscount::IsItemReceived(int index) const {
    return Contains(DataUser.listItemReceived, index);
}

bool DataDailyDiscount::IsRewardReceived(int index) const {
    return Contains(DataUser.listRewardReceived, index);
}

bool DataDailyDiscount::TakeItem(const DataItemDailyDiscount& item) {
    if (IsItemReceived(item.index)) return false;
    DataUser.listItemReceived.push_back(item.index);
    if (item.currency == DiscountCurrency::Offer) {
        ++DataUser.currentDayPurchase;
        // The step stops at 14 while the count of purchases goes on: a fifteenth offer in a cycle
        // leaves them at 14 and 15.
        DataUser.currentStep = std::min(DataUser.currentStep + 1, kMaxStep);
    }
    SaveData();
    return true;
}

bool DataDailyDiscount::ClaimReward(int index) {
    if (IsRewardReceived(index)) return false;
    DataUser.listRewardReceived.push_back(index);
    SaveData();
    return true;
}

// Only an exact match counts: at step 5 a reward for step 4 is not returned, so a claim has to
// follow each raise of the counter. The pointer leads into DataRewardConfig and lasts until Init
// fills that again.
const DataRewardDailyDiscount* DataDailyDiscount::RewardDue() const {
    for (const DataRewardDailyDiscount& reward : DataRewardConfig) {
        if (reward.step == DataUser.currentStep && !IsRewardReceived(reward.index)) return &reward;
    }
    return nullptr;
}

void DataDailyDiscount::SaveData() const {
    SaveRecord(kKey, DataUser);
    Prefs().Flush();
}

void DataDailyDiscount::SaveNotiInfo() const {
    NotiInfo.Save(kNotiKey);
}

// Step, purchase count and claimed rewards stay, since they belong to the cycle and not to the
// day.
void DataDailyDiscount::ResetNewDay() {
    DataUser.listItemReceived.clear();
    SaveData();
}

} // namespace ribbon
