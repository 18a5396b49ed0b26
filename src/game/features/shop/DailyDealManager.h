#pragma once

#include "engine/data/Json.h"
#include "game/core/SingletonAbstract.h"
#include "game/data/RewardItem.h"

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
    static constexpr int kBundles = 4;
    static constexpr int kFreeBundle = 3;

    using SingletonAbstract::SingletonAbstract;

    void Init();

    bool IsTaken(int bundle) const { return data.listCollect.at(bundle) != 0; }
    static bool IsBundle(int bundle) { return bundle >= 0 && bundle < kBundles; }
    int CountTaken() const;
    /// Whether any bundle is left.
    bool CheckAvailable() const { return CountTaken() < std::ssize(data.listCollect); }
    bool CheckFreeAvailable() const { return !IsTaken(kFreeBundle) && CountTaken() == kFreeBundle; }
    /// Takes a bundle that is on offer, once, and pays its goods. False, with nothing changed, for a bundle that is
    /// not on offer or does not exist.
    bool Collect(int bundle);

    /// Renews the bundles in memory.
    void CreateNewData();
    void ResetData();
    void SaveData() const;

    DailyDealData data;
    std::array<std::vector<RewardItem>, kBundles> dataSupply; ///< what each bundle gives: wallet goods
    bool isNoti = false;                                      ///< the shop's badge, which opening the shop puts out
};

} // namespace ribbon
