/*
 * Loads the cars and the two tables of upgrade steps, keeps stored upgrades within range, and
 * works out which cars to suggest and when the garage has something to offer. InitData has to
 * finish first, because the queries look up items, player states and prices that it fills in. The
 * garage hints rest on CanBuyStat and CanBuySpecial; CheckNewNotiGarage also compares cash and
 * cards with the snapshot in carDataNoti.
 */
#include "game/data/CarDataBaseManager.h"

#include <fmt/format.h>

#include <span>

#include "engine/data/Resources.h"
#include "engine/math/Random.h"
#include "game/data/Counting.h"
#include "game/data/DataUserManager.h"

namespace ribbon {
namespace {

constexpr const char* kUpgradeFolder = "Data/Config/Upgrade";
constexpr const char* kTransformFolder = "Data/Config/Transform";

/// Every transform raises the special lines by this, even past their top.
constexpr int kSpecialPerTransform = 2;

std::vector<int> LockedOf(const CarDataBaseManager& cars, std::span<const int> ids) {
    std::vector<int> locked;
    std::ranges::copy_if(ids, std::back_inserter(locked), [&](int id) { return !cars.IsOwned(id); });
    return locked;
}

} // namespace

CarDataBaseManager::CarDataBaseManager(Node& node)
    : SingletonAbstract(
          node, {.folder = "Data/CarBody", .firstFile = 0, .key = "data_car", .fallbackId = 0, .hasStarter = true}),
      countConfigUpgrade(static_cast<int>(Content().List(kUpgradeFolder).size())),
      countConfigTransform(static_cast<int>(Content().List(kTransformFolder).size())) {}

Routine CarDataBaseManager::InitData() {
    // The base leaves amountLoad at the number of car files, and both loops below count on from
    // there. With 30 cars, 10 upgrade files and 3 transform files, progress stands at 30/43 here.
    co_await Catalogue::InitData();
    for (int level = 0; level < countConfigUpgrade; ++level, ++amountLoad) {
        co_await NextFrame();
        configUpgrade[level] = Content().Read(fmt::format("{}/{}", kUpgradeFolder, level)).As<UpgradeConfig>();
    }
    co_await Seconds(0.1f);
    for (int rarity = 1; rarity <= countConfigTransform; ++rarity, ++amountLoad) {
        co_await NextFrame();
        configTransformCar[rarity] =
            Content().Read(fmt::format("{}/{}", kTransformFolder, rarity)).As<TransformConfig>();
    }
}

float CarDataBaseManager::GetProcessLoad() const {
    return static_cast<float>(amountLoad) / static_cast<float>(Count() + countConfigUpgrade + countConfigTransform);
}

// RepairData calls this for each car of the catalogue. A value out of range is reset, not clamped:
// the star to 1, the others to 0.
void CarDataBaseManager::RepairEntry(const CarDataObject& car, CarBaseChil& state) const {
    KeepWithin(state.level, 0, kTopTransformLevel);
    KeepWithin(state.indexStar, 1, 1 + kTopTransformLevel, 1);
    for (int& level : state.valueLevelUpgrade) KeepWithin(level, 0, car.levelUpgrade);
    for (int& level : state.valuelevelSpecial) {
        // Transforms may lift a special line past levelUpgradeSpecial by 2 for each of 2 levels.
        // With a top of 5, a stored 9 is kept and a 10 becomes 0.
        KeepWithin(level, 0, car.levelUpgradeSpecial + kSpecialPerTransform * kTopTransformLevel);
    }
}

CarBodyTemplate CarDataBaseManager::GetCarBody(int index, int level) const {
    return {Get(index).cdb.obj, std::clamp(level, 0, kTopTransformLevel)};
}

std::vector<int> CarDataBaseManager::GetBuyNewCar() const {
    const std::vector<int> locked = LockedOf(*this, listCarCanBuy);
    if (locked.size() < 2) return {};
    return {locked[0], locked[1]};
}

std::vector<int> CarDataBaseManager::GetTryCar() const {
    const std::vector<int> normal = LockedOf(*this, listCarTryNormal);
    const std::vector<int> high = LockedOf(*this, listCarTryHigh);
    if (normal.empty() || high.empty()) return {};
    return {Rng().Pick(normal), Rng().Pick(high)};
}

bool CarDataBaseManager::CanBuyStat(int idCar, int line) const {
    const int level = StateOf(idCar).valueLevelUpgrade[line];
    // The level test must come before the price lookup: at() throws for a level without an entry,
    // and a line at its top needs none.
    return idCar == data.indexSelectCar && level < Get(idCar).levelUpgrade &&
           configUpgrade.at(level).cashNeed <= DataUserManager::Instance().data.cash;
}

bool CarDataBaseManager::CanBuySpecial(int idCar, int line) const {
    const CarDataObject& car = Get(idCar);
    const DataUserManager& user = DataUserManager::Instance();
    // The cap leaves out the transform bonus: with a top of 5, a line that transforms raised to 6
    // can no longer be bought. `line` also picks the kind of card.
    return StateOf(idCar).valuelevelSpecial[line] < car.levelUpgradeSpecial &&
           user.GetCard(line) >= car.countCardSpecial[line] && car.priceSpecial <= static_cast<float>(user.data.cash);
}

bool CarDataBaseManager::IsNotiCar(int idCar) const {
    if (!IsOwned(idCar)) return false;
    for (int line = 0; line < StatLine::Count; ++line) {
        if (CanBuyStat(idCar, line) || CanBuySpecial(idCar, line)) return true;
    }
    return false;
}

bool CarDataBaseManager::CheckNotiGarage() const {
    return std::ranges::any_of(Items(), [this](const auto& item) { return IsNotiCar(item.first); });
}

void CarDataBaseManager::InitDataNoti() {
    const DataUserManager& user = DataUserManager::Instance();
    carDataNoti = CarNotiData{user.data.cash, {user.GetCard(0), user.GetCard(1), user.GetCard(2)}};
}

bool CarDataBaseManager::CheckNewNotiGarage() {
    // Without a snapshot one is taken now, so nothing counts as gained and this call returns
    // false.
    if (!carDataNoti) InitDataNoti();
    const DataUserManager& user = DataUserManager::Instance();
    const bool moreCash = user.data.cash > carDataNoti->lastCash;
    for (const auto& [id, car] : Items()) {
        if (!IsOwned(id)) continue;
        for (int line = 0; line < StatLine::Count; ++line) {
            const bool moreCards = user.GetCard(line) > carDataNoti->lastCards[line];
            // A stat step costs only cash, so new cards alone cannot make it news; a special step
            // costs both, so a gain in either can.
            if (moreCash && CanBuyStat(id, line)) return true;
            if ((moreCash || moreCards) && CanBuySpecial(id, line)) return true;
        }
    }
    return false;
}

void CarDataBaseManager::ResetLevelCar() {
    for (auto& [id, state] : data.data) {
        state.indexStar = 1;
        state.level = 0;
        state.valueLevelUpgrade = {};
        state.valuelevelSpecial = {};
    }
    SaveData();
}

void CarDataBaseManager::RemoveCar(int numberRemove) {
    for (auto& [id, state] : data.data) {
        // Both bounds are strict: with 30 cars and the default 29, ids 2 to 29 are locked, and 0
        // and 1 stay as they are.
        if (id < Count() && id > Count() - numberRemove) state.isUnlock = false;
    }
    SaveData();
}

} // namespace ribbon
