/*
 * Loads the daily deal bundles and records which of them were taken today. Init keeps a stored
 * record of the current day and starts a fresh one otherwise; Collect marks a bundle as taken and
 * pays its goods.
 */
#include "game/features/shop/DailyDealManager.h"

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "game/data/Counting.h"
#include "game/data/DataUserManager.h"

namespace ribbon {
namespace {

constexpr const char* kKey = "data_daily_deal";
constexpr const char* kBundlesPath = "Data/DailyDeal";

} // namespace

void DailyDealManager::Init() {
    const Json bundles = Content().Read(kBundlesPath);
    dataSupply = bundles.As<decltype(dataSupply)>();
    for (const auto& bundle : dataSupply) {
        const bool isWallet =
            std::ranges::all_of(bundle, [](const RewardItem& goods) { return IsWalletGoods(goods.type); });
        // Emptiness is tested separately because all_of is true for an empty bundle.
        if (bundle.empty() || !isWallet) bundles.Fail("needs goods for the wallet in every bundle");
    }

    const DateTime today = DateTime::Today();
    const auto stored = FindRecord(kKey, DailyDealData{.lastDate = today});
    // A stored date later than today also keeps its record, so setting the clock back does not
    // renew the deals.
    if (stored && stored->lastDate >= today) {
        data = *stored;
        // CountTaken counts exact ones, so a stored 3 has to become 1.
        for (int& taken : data.listCollect) KeepWithin(taken, 0, 1);
        SaveData(); // or a date that was unusable would be today's at every start
    } else {
        ResetData();
    }
    isNoti = CheckAvailable();
}

int DailyDealManager::CountTaken() const {
    return static_cast<int>(std::ranges::count(data.listCollect, 1));
}

bool DailyDealManager::Collect(int bundle) {
    if (!IsBundle(bundle) || (bundle == kFreeBundle ? !CheckFreeAvailable() : IsTaken(bundle))) return false;
    // Marked and saved before paying, so a stop in between cannot lead to a second payment.
    data.listCollect[bundle] = 1;
    SaveData();
    for (const RewardItem& goods : dataSupply[bundle]) DataUserManager::Instance().SaveDataReward(goods);
    return true;
}

void DailyDealManager::CreateNewData() {
    // Fields not named here, the taken marks among them, return to their defaults.
    data = {.lastDate = DateTime::Today(), .idCardBonus = static_cast<int>(DataUserManager::GetCardRandom())};
}

void DailyDealManager::ResetData() {
    CreateNewData();
    SaveData();
}

void DailyDealManager::SaveData() const {
    SaveRecord(kKey, data);
}

} // namespace ribbon
