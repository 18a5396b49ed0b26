/*
 * Decides which of the two one-time bundles is on offer and keeps that in a stored record. Init
 * loads and repairs the record, and moves to another deal when a new day has begun. TakeDeal
 * grants a bundle and records the purchase, which leaves nothing on offer until GetCurrentDeal,
 * after a pause, or the next day's Init picks again. GetNewDeal and GetCurrentDeal change memory
 * only, so their callers have to save.
 */
#include "game/features/specialdeals/DataSpecialDealManager.h"

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "engine/math/Random.h"
#include "game/data/Counting.h"
#include "game/data/DataUserManager.h"
#include "game/data/Rewards.h"
#include "game/services/AdsManager.h"

namespace ribbon {
namespace {

constexpr const char* kKey = "data_special_deal";
constexpr SpecialDealName kDeals[] = {SpecialDealName::deal1, SpecialDealName::deal2};
constexpr SpecialDealName kNoDeal = SpecialDealName::deal4;

constexpr TimeSpan kPauseAfterPurchase = TimeSpan::FromSeconds(180);
constexpr TimeSpan kPauseBetweenPopups = TimeSpan::FromSeconds(270);

} // namespace

const SpecialDeal& SpecialDeal::Of(SpecialDealName name) {
    return Content().Load<std::map<SpecialDealName, SpecialDeal>>("Data/SpecialDeals").at(name);
}

std::vector<RewardItem> SpecialDeal::Rewards() const {
    // For the wheel, amount carries the wheel's id, not a count.
    return {{.type = Goods::cash, .amount = cash},
            {.type = Goods::car, .idCar = idCar, .idSkin = idSkin},
            {.type = Goods::wheel, .amount = idWheel}};
}

void DataSpecialDeal::Describe(Fields& fields) {
    fields("IdCard", idCard)("DicDealPurchased", dicDealPurchased)("LastDate", lastDate)("CurrentDeal", currentDeal);
    fields("LastPurchaseTime", lastPurchaseTime)("LastShowTime", lastShowTime);
}

void DataSpecialDealManager::Init() {
    data = FindRecord<DataSpecialDeal>(kKey).value_or(DataSpecialDeal());
    // Has to come before GetNewDeal: IsPurchased reads the map with at(), which throws for a
    // missing deal, and the repair creates both entries.
    RepairData();
    // A clock set back leaves lastDate ahead of today, and the deal then stays until the calendar
    // passes that date.
    if (data.lastDate < DateTime::Today()) {
        data.idCard = static_cast<int>(DataUserManager::GetCardRandom());
        data.lastDate = DateTime::Today();
        GetNewDeal();
    }
    SaveData();
}

void DataSpecialDealManager::RepairData() {
    // The [] adds a missing deal as 0, not bought.
    for (const SpecialDealName deal : kDeals) KeepWithin(data.dicDealPurchased[deal], 0, 1);
    const SpecialDealName current = GetSpecialDealName();
    // A stored name that does not parse already counts as no deal; one that has been bought is
    // turned into no deal as well.
    data.currentDeal = NameOf(current == kNoDeal || IsPurchased(current) ? kNoDeal : current);
}

SpecialDealName DataSpecialDealManager::GetSpecialDealName() const {
    return ParseEnum<SpecialDealName>(data.currentDeal).value_or(kNoDeal);
}

void DataSpecialDealManager::GetCurrentDeal() {
    // Acts only while nothing is on offer, and once more than 180 seconds have passed since the
    // purchase.
    if (GetSpecialDealName() == kNoDeal && DateTime::Now() - data.lastPurchaseTime > kPauseAfterPurchase) GetNewDeal();
}

void DataSpecialDealManager::GetNewDeal() {
    std::vector<SpecialDealName> unbought;
    std::ranges::copy_if(kDeals, std::back_inserter(unbought), [this](auto deal) { return !IsPurchased(deal); });
    // With both unbought and `deal1` on offer, only `deal2` remains to pick. A single unbought
    // deal is kept even if it is the present one, so the list is not emptied here.
    if (unbought.size() > 1) std::erase(unbought, GetSpecialDealName());
    data.currentDeal = NameOf(unbought.empty() ? kNoDeal : Rng().Pick(unbought));
}

void DataSpecialDealManager::CallPurchase(SpecialDealName deal) {
    data.currentDeal = NameOf(kNoDeal);
    data.lastPurchaseTime = DateTime::Now();
    data.dicDealPurchased[deal] = 1;
    SaveData();
}

bool DataSpecialDealManager::TakeDeal(SpecialDealName deal) {
    if (deal == kNoDeal || IsPurchased(deal)) return false;
    GrantRewards(SpecialDeal::Of(deal).Rewards());
    AdsManager::Instance().RemoveAds(false);
    // Marks the deal bought and saves, so a second call for it returns false at the top.
    CallPurchase(deal);
    return true;
}

bool DataSpecialDealManager::IsPopupDue() const {
    // A fresh record starts at midnight today, so its first popup is due from 00:04:30, 270
    // seconds later.
    return DateTime::Now() - data.lastShowTime >= kPauseBetweenPopups;
}

void DataSpecialDealManager::MarkPopupShown() {
    data.lastShowTime = DateTime::Now();
    SaveData();
}

void DataSpecialDealManager::SaveData() const {
    SaveRecord(kKey, data);
}

} // namespace ribbon
