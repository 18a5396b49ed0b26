#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/ModeGame.h"
#include "game/data/RewardItem.h"

namespace ribbon {

/// One chest of a special mode's chain: its place in the chain and what it may hold, each entry with its weight.
struct RewardChest {
    int index = 0; ///< 0, 1 or 2
    std::vector<RewardItem> listItem;

    void Describe(Fields& fields);
};

/// The chests that a special mode pays out after a run, three to a mode, and how many chests the player has ever
/// opened in each mode. Every thirtieth-and-first opening of a mode gives its chest's car.
class DataChestReward : public SingletonAbstract<DataChestReward> {
public:
    static constexpr int kCountChest = 3;
    /// The opening, counted over the player's whole life in a mode, that gives the chest's car.
    static constexpr int kOpeningWithCar = 31;

    using SingletonAbstract::SingletonAbstract;

    /// Loads the six chests and the two counters, storing 0 for a counter that is missing.
    void Init();

    /// The tank's chests for the tank mode, the kart's for any other.
    const std::vector<RewardChest>& GetReward(ModeGame mode) const;
    int GetCountOpenChest(ModeGame mode) const;
    /// The car that the mode's chests may hold, the first of its first chest, if any.
    const RewardItem* GetCar(ModeGame mode) const;
    /// Counts one more chest opened in that mode, when `isAdd`, and stores the count without flushing.
    void SaveCountOpenChestSuperKart(bool isAdd);
    void SaveCountOpenChestDestroyTank(bool isAdd);
    void SaveCountOpenChest(ModeGame mode, bool isAdd);

    /// What opening `chest` gives on the mode's `opening`-th chest: a draw by weight with `roll` in [0, 1), the car on
    /// the thirty-first opening, and cash in place of a car that the player already owns.
    static RewardItem Draw(const RewardChest& chest, int opening, double roll);

    std::vector<RewardChest> dataRewardSuperKart;
    std::vector<RewardChest> dataRewardDestroyTank;
    int countOpenChestSuperKart = 0;
    int countOpenChestDestroyTank = 0;
};

} // namespace ribbon
