/*
 * Reads three chest tables for each of two modes, keeps a stored count of openings per mode, and
 * decides what an opening gives. Init has to run before the tables are used. It appends them in
 * the order of their file numbers, so a chest's position in its vector equals its `index` and a
 * caller reaches the next chest by adding 1. For an opening, the count is raised first and the
 * raised number goes to Draw, which changes nothing itself.
 */
#include "game/features/chests/DataChestReward.h"

#include <fmt/format.h>

#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "game/core/ItemRandom.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/Counting.h"

namespace ribbon {
namespace {

constexpr const char* kPathSuperKart = "Data/ChestReward/SuperKart/{}";
constexpr const char* kPathDestroyTank = "Data/ChestReward/DestroyTank/{}";
constexpr const char* kCountKeySuperKart = "CountOpenChestSuperKart";
constexpr const char* kCountKeyDestroyTank = "CountOpenChestDestroyTank";

bool IsChestGoods(Goods goods) {
    return goods == Goods::car || goods == Goods::cash || goods == Goods::random_card;
}

int LoadCount(const char* key) {
    if (!Prefs().HasKey(key)) Prefs().SetInt(key, 0);
    return static_cast<int>(Prefs().GetInt(key));
}

const RewardItem* FirstOf(const RewardChest& chest, Goods goods) {
    const auto found = std::ranges::find(chest.listItem, goods, &RewardItem::type);
    return found == chest.listItem.end() ? nullptr : &*found;
}

} // namespace

void RewardChest::Describe(Fields& fields) {
    fields.Required("Index", index).Required("ListItem", listItem);
    fields.Check(index >= 0 && index < DataChestReward::kCountChest, "must be 0, 1 or 2");
    // One positive weight also proves that the list is not empty, which Draw needs for its
    // `front()`.
    fields.Check(std::ranges::any_of(listItem, [](const RewardItem& item) { return item.rate > 0; }),
                 "needs something with a weight");
    fields.Check(std::ranges::all_of(listItem, [](const RewardItem& item) { return IsChestGoods(item.type); }),
                 "can only hold a car, cash or part cards");
    // A car is exempt because `idCar` names it and its amount is not used.
    fields.Check(std::ranges::all_of(listItem,
                                     [](const RewardItem& item) { return item.type == Goods::car || item.amount > 0; }),
                 "needs an amount of what it counts");
}

void DataChestReward::Init() {
    // Cleared first, so that a second call replaces the chests and does not append three more to
    // each mode.
    dataRewardSuperKart.clear();
    dataRewardDestroyTank.clear();
    for (int index = 0; index < kCountChest; ++index) {
        for (auto [path, chests] :
             {std::pair{kPathSuperKart, &dataRewardSuperKart}, std::pair{kPathDestroyTank, &dataRewardDestroyTank}}) {
            const Json file = Content().Read(fmt::format(fmt::runtime(path), index));
            RewardChest chest = file.As<RewardChest>();
            // A file whose `Index` differs from its number would break the match between position
            // and `index`.
            if (chest.index != index) file["Index"].Fail("must be the file's number");
            chests->push_back(std::move(chest));
        }
    }
    countOpenChestSuperKart = LoadCount(kCountKeySuperKart);
    countOpenChestDestroyTank = LoadCount(kCountKeyDestroyTank);
}

const std::vector<RewardChest>& DataChestReward::GetReward(ModeGame mode) const {
    return mode == ModeGame::DestroyTank ? dataRewardDestroyTank : dataRewardSuperKart;
}

int DataChestReward::GetCountOpenChest(ModeGame mode) const {
    return mode == ModeGame::DestroyTank ? countOpenChestDestroyTank : countOpenChestSuperKart;
}

const RewardItem* DataChestReward::GetCar(ModeGame mode) const {
    const std::vector<RewardChest>& chests = GetReward(mode);
    // Null before Init has loaded anything, and also when the first chest holds no car, so callers
    // must test the result.
    return chests.empty() ? nullptr : FirstOf(chests.front(), Goods::car);
}

void DataChestReward::SaveCountOpenChestSuperKart(bool isAdd) {
    // Without `isAdd` the present count is just written again.
    if (isAdd) AddSaturating(countOpenChestSuperKart, 1);
    Prefs().SetInt(kCountKeySuperKart, countOpenChestSuperKart);
}

void DataChestReward::SaveCountOpenChestDestroyTank(bool isAdd) {
    if (isAdd) AddSaturating(countOpenChestDestroyTank, 1);
    Prefs().SetInt(kCountKeyDestroyTank, countOpenChestDestroyTank);
}

void DataChestReward::SaveCountOpenChest(ModeGame mode, bool isAdd) {
    mode == ModeGame::DestroyTank ? SaveCountOpenChestDestroyTank(isAdd) : SaveCountOpenChestSuperKart(isAdd);
}

RewardItem DataChestReward::Draw(const RewardChest& chest, int opening, double roll) {
    const RewardItem* drawn = PickWeighted(chest.listItem, roll);
    // If the weighted pick yields nothing, the first entry stands in, so there is always a reward.
    RewardItem reward = drawn ? *drawn : chest.listItem.front();
    // The test is for equality, so openings 30, 32 and 62 keep their weighted draw. A player who
    // has opened every chest of ten runs has reached 30, and the next run's first chest is the one
    // that gives its car.
    if (opening == kOpeningWithCar) {
        if (const RewardItem* car = FirstOf(chest, Goods::car)) reward = *car;
    }
    // This comes after the forced car, so an owned car is exchanged on opening 31 as well. The
    // replacement is the chest's first cash entry with its own amount; a chest without cash still
    // gives the car.
    if (reward.type == Goods::car && CarDataBaseManager::Instance().IsOwned(reward.idCar)) {
        if (const RewardItem* cash = FirstOf(chest, Goods::cash)) reward = *cash;
    }
    return reward;
}

} // namespace ribbon
