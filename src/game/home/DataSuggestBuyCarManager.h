#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/services/AnalyticsEnums.h"

namespace ribbon {

/// The car of the last races and how many of them in a row it drove.
struct SuggestBuyCar {
    int idCar = -1;
    int count = 0;
};

/// Decides when the garage should suggest a new car after a race: when the player's car has nothing left to upgrade,
/// or after a run of races with the same car. It remembers nothing across launches.
class DataSuggestBuyCarManager : public SingletonAbstract<DataSuggestBuyCarManager> {
public:
    /// Races in a row with one car, not fully upgraded, before a car is suggested.
    static constexpr int kRacesBeforeSuggest = 7;

    using SingletonAbstract::SingletonAbstract;

    /// A race with this car has been finished.
    void AddCount(int idCar);
    /// Whether the suggestion is due now. A yes starts the count of races afresh.
    bool CanShow();
    /// The same, without starting afresh.
    bool CanShowIcon() const;
    void SetCanShowUI(bool value) { canShowUI = value; }

    SuggestBuyCar suggestBuyCar;
    /// Why the last yes of `CanShow` came, for the analytics of the purchase.
    MethodShow methodShow = MethodShow::MaxUpgrade;
    bool canShowUI = false;
    bool canShowFirst = false;

private:
    /// Lends the garage and the race's routes the suggestion and its panel.
    void LateAwake() override;
    /// The reason that makes the suggestion due, or none.
    std::optional<MethodShow> Reason() const;
};

} // namespace ribbon
