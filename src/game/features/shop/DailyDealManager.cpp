#include "game/features/shop/DailyDealManager.h"

#include "engine/data/StoredRecord.h"
#include "game/data/Counting.h"
#include "game/data/DataUserManager.h"

namespace ribbon {
namespace {

constexpr const char* kKey = "data_daily_deal";

} // namespace

void DailyDealManager::Init() {
    const DateTime today = DateTime::Today();
    const auto stored = FindRecord(kKey, DailyDealData{.lastDate = today});
    if (stored && stored->lastDate >= today) {
        data = *stored;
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
    if (bundle == kFreeBundle ? !CheckFreeAvailable() : IsTaken(bundle)) return false;
    data.listCollect[bundle] = 1;
    SaveData();
    return true;
}

void DailyDealManager::CreateNewData() {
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
