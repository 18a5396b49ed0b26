#pragma once

#include "engine/data/Json.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

struct DailyDealData {
    DateTime lastDate;                ///< the day of these bundles
    std::array<int, 4> listCollect{}; ///< 1 for each that has been taken
    int idCardBonus = 7;              ///< only carried along

    void Describe(Fields& fields) {
        fields("LastDate", lastDate)("ListCollect", listCollect)("IdCardBonus", idCardBonus);
    }
};

/// The shop's daily deal: three bundles for an ad each, and a free fourth for taking all three. They renew at the first
/// start of a day.
class DailyDealManager : public SingletonAbstract<DailyDealManager> {
public:
    static constexpr int kFreeBundle = 3;

    using SingletonAbstract::SingletonAbstract;

    void Init();

    bool IsTaken(int bundle) const { return data.listCollect.at(bundle) != 0; }
    int CountTaken() const;
    /// Whether any bundle is left.
    bool CheckAvailable() const { return CountTaken() < std::ssize(data.listCollect); }
    bool CheckFreeAvailable() const { return !IsTaken(kFreeBundle) && CountTaken() == kFreeBundle; }
    /// Marks a bundle that is on offer, once. On true the caller pays it.
    bool Collect(int bundle);

    /// Renews the bundles in memory.
    void CreateNewData();
    void ResetData();
    void SaveData() const;

    DailyDealData data;
    bool isNoti = false; ///< the shop's badge, which opening the shop puts out
};

} // namespace ribbon
