/*
 * Hands a reward to whichever manager keeps that kind of goods, and turns the same entry into a
 * picture, an amount text and a name. What identifies the goods depends on the type: a car goes by
 * `idCar`, while for a skin, wheel set or neon `amount` is the id and not a count. To show what
 * was really given, use the entry that GrantReward returns, because a random card gets its kind
 * there.
 */
#include "game/data/Rewards.h"

#include <fmt/format.h>

#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/DataWheelManager.h"

namespace ribbon {
namespace {

constexpr int kCashPile = 500;
constexpr int kCashCase = 2000;

} // namespace

RewardItem GrantReward(RewardItem reward) {
    // Resolved before the switch, so one kind is drawn for the whole amount: 3 random cards become
    // 3 cards of the same kind.
    if (reward.type == Goods::random_card) reward.type = DataUserManager::GetCardRandom();
    switch (reward.type) {
        case Goods::car:
            CarDataBaseManager::Instance().Unlock(reward.idCar);
            // 0 stands for no skin, so a skin with id 0 cannot come along with a car.
            if (reward.idSkin != 0) CarSkinDatabaseManager::Instance().Unlock(reward.idSkin);
            break;
        case Goods::skin: CarSkinDatabaseManager::Instance().Unlock(reward.amount); break;
        case Goods::wheel: DataWheelManager::Instance().Unlock(reward.amount); break;
        case Goods::neon: DataNeonManager::Instance().Unlock(reward.amount); break;
        case Goods::leaf_spring:
        case Goods::clutch:
        case Goods::piston: DataUserManager::Instance().AddCard(reward.type, reward.amount); break;
        // An entry of type `none` also ends up here and grants nothing, since SaveDataReward
        // ignores kinds outside the wallet.
        default: DataUserManager::Instance().SaveDataReward(reward); break;
    }
    return reward;
}

void GrantRewards(const std::vector<RewardItem>& rewards) {
    // The returned entries are dropped, so a caller that has to show which card was drawn must
    // call GrantReward itself.
    for (const RewardItem& reward : rewards) GrantReward(reward);
}

std::string IconOf(Goods goods) {
    // The empty text also serves as the mark of something not counted, which RewardAmountText
    // tests.
    return IsCatalogueItem(goods) || goods == Goods::none ? "" : NameOf(goods);
}

std::string RewardPicture(const RewardItem& reward) {
    switch (reward.type) {
        case Goods::cash:
            // The larger limit is tested first: 2000 gives the case, 500 to 1999 the pile, and 499
            // the plain icon.
            return reward.amount >= kCashCase ? "cash_case" : reward.amount >= kCashPile ? "cash_pile" : "cash";
        case Goods::car: {
            const CarDataObject& car = CarDataBaseManager::Instance().Get(reward.idCar);
            return reward.idSkin != 0 ? car.Picture(0, reward.idSkin) : car.Picture();
        }
        case Goods::skin: return CarSkinDatabaseManager::Instance().Get(reward.amount).Picture();
        case Goods::wheel: return DataWheelManager::Instance().Get(reward.amount).Picture();
        case Goods::neon: return DataNeonManager::Instance().Get(reward.amount).Picture();
        default: return IconOf(reward.type);
    }
}

std::string RewardAmountText(const RewardItem& reward) {
    if (IconOf(reward.type).empty()) return "";
    // Minutes of unlimited energy keep their unit, so that "60M" is not read as sixty energy.
    if (reward.type == Goods::energy_time) return fmt::format("{}M", reward.amount);
    return std::to_string(reward.amount);
}

std::string RewardName(const RewardItem& reward) {
    switch (reward.type) {
        case Goods::cash: return "Cash";
        case Goods::nitro: return "Nitro";
        case Goods::shield: return "Shield";
        case Goods::car: return CarDataBaseManager::Instance().Get(reward.idCar).nameObj;
        case Goods::skin: return CarSkinDatabaseManager::Instance().Get(reward.amount).nameObj;
        case Goods::neon: return DataNeonManager::Instance().Get(reward.amount).nameObj;
        case Goods::clutch: return "Clutch";
        case Goods::piston: return "Piston";
        case Goods::leaf_spring: return "Leaf Spring";
        case Goods::random_card: return "Part Card";
        case Goods::wheel: return DataWheelManager::Instance().Get(reward.amount).nameObj;
        case Goods::exp_car: return "Car XP";
        case Goods::energy: return "Energy";
        case Goods::energy_time: return "Unlimited Energy";
        case Goods::none: break;
    }
    return "";
}

} // namespace ribbon
