/*
 * Checks the game's data against the rules that the code relies on: ids that must exist, art and
 * pictures, prices, rewards and the order of the maps. Catalogues come from their managers, while
 * the files of a map are read one by one through ReadMapAsset. Messages name the data file, so a
 * failure points to the entry to mend. Some tests look across files, adding up what the maps pay
 * against what upgrades cost, or searching for an item that nothing gives.
 */
#include <fmt/format.h>

#include <set>
#include <span>

#include "engine/data/Resources.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataNameUserManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataWheelManager.h"
#include "game/features/dailyreward/DataDailyRWManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "support/ContentCheck.h"

namespace ribbon {
namespace {

CarDataBaseManager& Cars() {
    return CarDataBaseManager::Instance();
}

const std::vector<ConfigIdType>& Maps() {
    return DataMapManager::Instance().listConfigMapId;
}

// The file is named after the map's own id and not its place in the list, which the test of the
// order ties together.
std::string MapFile(std::string_view kind, const ConfigIdType& map) {
    return fmt::format("Data/Map/{}/{}", kind, map.idMap);
}

// An asset states which map it is for, so a file copied from another map and left with the old id
// or type is caught at each read. The mismatch is reported and the asset still returned, so the
// caller's own checks go on.
template <class Asset>
Asset ReadMapAsset(std::string_view kind, const ConfigIdType& map) {
    const auto asset = Content().Read(MapFile(kind, map)).As<Asset>();
    EXPECT_TRUE(asset.idMap == map.idMap && asset.mapType == map.mapType)
        << MapFile(kind, map) << ": is of another map";
    return asset;
}

/// Calls `visit(kind, file, item)` for everything in the four catalogues.
void ForEachItem(const std::function<void(Goods, const std::string&, const CatalogueItem&)>& visit) {
    // File numbers are not always ids. Wheel files begin at 1, so wheel 0 is Data/Wheel/1, and
    // neon ids begin at 1, so neon 1 is Data/CarNeon/0. The shift serves the file name in
    // messages, and the visitor gets the item itself.
    const auto walk = [&](const auto& catalogue, Goods kind, const char* folder, int fileOfIdZero) {
        for (const auto& [id, item] : catalogue.Items())
            visit(kind, fmt::format("{}/{}", folder, id + fileOfIdZero), item);
    };
    walk(Cars(), Goods::car, "Data/CarBody", 0);
    walk(CarSkinDatabaseManager::Instance(), Goods::skin, "Data/CarSkin", 0);
    walk(DataWheelManager::Instance(), Goods::wheel, "Data/Wheel", 1);
    walk(DataNeonManager::Instance(), Goods::neon, "Data/CarNeon", -1);
}

TEST_F(ContentCheck, EveryIdThatTheRulesNameIsInItsCatalogue) {
    // First and last id of each kind, both included, so a gap in the middle is reported as well as
    // a short catalogue.
    const std::tuple<Goods, const char*, int, int> ranges[] = {{Goods::car, "Data/CarBody", 0, 28},
                                                               {Goods::skin, "Data/CarSkin", 0, 35},
                                                               {Goods::wheel, "Data/Wheel", 0, 7},
                                                               {Goods::neon, "Data/CarNeon", 1, 9}};
    for (const auto& [kind, folder, first, last] : ranges) {
        for (int id = first; id <= last; ++id) ExpectItem(folder, kind, id);
    }
    for (const int id : CarDataBaseManager::listCarCanBuy) {
        EXPECT_EQ(Cars().Get(id).prices.currency, Currency::coin) << "Data/CarBody/" << id << ": is suggested for cash";
    }
}

TEST_F(ContentCheck, CarsFindTheirSkinsAndPriceTables) {
    for (const auto& [id, car] : Cars().Items()) {
        const std::string file = fmt::format("Data/CarBody/{}", id);
        ExpectItem(file, Goods::skin, car.idSkinBasic);
        EXPECT_NE(car.prices.currency, Currency::offer) << file << ": the car list has no button for an offer";
        // Looks up the entry for the car's own levelUpgrade, so a table that ends before it is
        // noticed here and not in the garage.
        EXPECT_TRUE(Cars().configUpgrade.contains(car.levelUpgrade)) << file << ": Data/Config/Upgrade is too short";
        EXPECT_TRUE(Cars().configTransformCar.contains(car.Rarity())) << file << ": has no Data/Config/Transform";
        EXPECT_LE(car.TopStat(StatLine::Speed), 360) << file << ": is faster than the tracks allow";
    }
}

TEST_F(ContentCheck, EveryItemHasItsArtAndThePricesTheGarageNeeds) {
    for (const auto& [id, car] : Cars().Items()) ExpectResource(fmt::format("Data/CarBody/{}", id), car.cdb.obj);
    for (const auto& [id, skin] : CarSkinDatabaseManager::Instance().Items()) {
        ExpectResource(fmt::format("Data/CarSkin/{}", id), skin.m);
    }
    for (const auto& [id, wheel] : DataWheelManager::Instance().Items()) {
        // The same shift between id and file number as in ForEachItem, and the opposite one for
        // neons below.
        ExpectResource(fmt::format("Data/Wheel/{}", id + 1), wheel.obj);
    }
    for (const auto& [id, neon] : DataNeonManager::Instance().Items()) {
        ExpectResource(fmt::format("Data/CarNeon/{}", id - 1), neon.obj);
    }

    // Who starts with the second car has the first one and its paint still to buy.
    for (const int starter : {0, 1}) {
        const std::string file = fmt::format("Data/CarBody/{}", starter);
        EXPECT_EQ(Cars().Get(starter).prices.currency, Currency::coin) << file << ": a starter is sold for cash";
        const int skin = Cars().Get(starter).idSkinBasic;
        EXPECT_EQ(CarSkinDatabaseManager::Instance().Get(skin).prices.currency, Currency::coin)
            << "Data/CarSkin/" << skin << ": a starter's paint is sold for cash";
    }
    // Spans give both lists one type, so they can share a loop even if their lengths differ.
    for (const auto& list : {std::span<const int>(CarDataBaseManager::listCarTryNormal),
                             std::span<const int>(CarDataBaseManager::listCarTryHigh)}) {
        for (const int id : list) {
            const Currency currency = Cars().Get(id).prices.currency;
            EXPECT_TRUE(currency == Currency::coin || currency == Currency::ads)
                << "Data/CarBody/" << id << ": is offered for a test drive but cannot be bought";
        }
    }
}

TEST_F(ContentCheck, EveryItemCanBeObtained) {
    // The car of the daily reward is entered by hand, because the loops below go through the
    // master pass and the special deals alone.
    std::set<std::pair<Goods, int>> given{{Goods::car, DataDailyRWManager::idCarRW}};
    // For goods other than cars, `amount` holds the id when the reward is a catalogue item. A car
    // has its own field and brings its paint along, so both count as given. Sums of cash land in
    // the set too, but are never asked for, since the lookup is by catalogue kind.
    const auto give = [&](const RewardItem& reward) {
        given.emplace(reward.type, reward.type == Goods::car ? reward.idCar : reward.amount);
        if (reward.type == Goods::car) given.emplace(Goods::skin, reward.idSkin);
    };
    for (const MasterPassData& tier : DataMasterPass::Instance().dataConfig) {
        for (const MasterPassItem& item : {tier.itemFree, tier.itemPurchase}) {
            // Tiers count from 1 and their files from 0, so tier 1 is Data/MasterPass/0.
            ExpectReward(fmt::format("Data/MasterPass/{}", tier.level - 1), item.ToReward());
            give(item.ToReward());
        }
    }
    for (const SpecialDealName deal : {SpecialDealName::deal1, SpecialDealName::deal2}) {
        for (const RewardItem& reward : SpecialDeal::Of(deal).Rewards()) {
            ExpectReward("Data/SpecialDeals", reward);
            give(reward);
        }
    }
    ForEachItem([&](Goods kind, const std::string& file, const CatalogueItem& item) {
        // A skin or neon with a prize price counts as obtainable by itself. A limited car or wheel
        // has no such way out and must be in `given`.
        const bool isDrawn = item.prices.IsPrize() && (kind == Goods::skin || kind == Goods::neon);
        EXPECT_TRUE(item.prices.currency != Currency::limited || isDrawn || given.contains({kind, item.id}))
            << file << ": nothing gives it";
        // Stages are counted through all maps, so with 5 maps of 10 stages an item may open at 50
        // but not at 51. The signed size keeps the comparison between signed numbers.
        EXPECT_LE(item.levelUnlock, std::ssize(Maps()) * kStagesPerMap) << file << ": opens after the last stage";
    });
}

TEST_F(ContentCheck, StarsPayWhatTheResultScreensCanGive) {
    // The two rules for what a star may pay: the bar takes cash and car experience, and the boss
    // chest takes catalogue items besides, but no car.
    const Supported onStarBar = [](Goods goods) { return goods == Goods::cash || goods == Goods::exp_car; };
    const Supported inBossChest = [](Goods goods) {
        return goods == Goods::cash || goods == Goods::exp_car || (IsCatalogueItem(goods) && goods != Goods::car);
    };
    for (const ConfigIdType& map : Maps()) {
        const std::string file = MapFile("RewardConfig", map);
        const auto stages = ReadMapAsset<MapRewardConfig>("RewardConfig", map).rewardInMaps;
        for (int stage = 0; stage < kStagesPerMap; ++stage) {
            // A multiset keeps repeats, so stars 1, 1, 2, 3 fail just as a missing star does,
            // while their order in the file does not matter.
            std::multiset<int> stars;
            // Taken by value, because the boss's car is erased from `rewards` below and the loaded
            // stages are const.
            for (auto [star, rewards] : stages[stage].itemMapRewards) {
                stars.insert(star);
                const bool isChest = stage == kBossStage && star == kStarsPerStage;
                // On this map the chest leads with a car, which inBossChest would refuse. It is
                // checked by its own rule and taken out, and the fallback then goes through the
                // common one. The size is asserted first, as the next lines rely on the first
                // entry.
                if (isChest && map.idMap == 1) {
                    ASSERT_EQ(rewards.size(), 2u) << file << ": this boss pays a car, then a fallback";
                    ExpectReward(file, rewards[0], [](Goods goods) { return goods == Goods::car; });
                    rewards.erase(rewards.begin());
                }
                for (const RewardItem& reward : rewards) ExpectReward(file, reward, isChest ? inBossChest : onStarBar);
            }
            EXPECT_EQ(stars, (std::multiset{1, 2, 3})) << file << ": stage " << stage + 1;
        }
    }
}

// Rivals follow a car's base speed, so upgrades are the player's only edge over the last maps' rivals.
TEST_F(ContentCheck, TheFirstThreeMapsPayForAllOfAStartersUpgrades) {
    // Holds what the maps pay, from which the costs are then taken, so what remains at the end is
    // the surplus of each kind.
    std::map<Goods, int> paid;
    for (const ConfigIdType& map : {Maps()[0], Maps()[1], Maps()[2]}) {
        const auto stages = ReadMapAsset<MapRewardConfig>("RewardConfig", map).rewardInMaps;
        // Boss stages are left out and one reward per star is counted, so the sum leans to the low
        // side.
        for (int stage = 0; stage < kBossStage; ++stage) {
            for (const auto& [star, rewards] : stages[stage].itemMapRewards) paid[rewards[0].type] += rewards[0].amount;
        }
    }
    const CarDataObject& starter = Cars().Get(0);
    for (int level = 0; level < starter.levelUpgrade; ++level) {
        // All the stat lines are raised at each level: with 4 lines and a price of 100, a level
        // would cost 400.
        paid[Goods::cash] -= StatLine::Count * Cars().configUpgrade.at(level).cashNeed;
    }
    for (const auto& step : Cars().configTransformCar.at(starter.Rarity()).configs)
        paid[Goods::exp_car] -= step.expCarNeed;
    // Taking a cost from a kind that was never paid creates its entry at 0 and makes it negative,
    // so a currency missing from the maps fails here too.
    for (const auto& [goods, left] : paid) EXPECT_GE(left, 0) << "Data/Map/RewardConfig: too little " << NameOf(goods);
}

TEST_F(ContentCheck, MapsAreInOrderAndTheirBossesDriveRealCars) {
    EXPECT_EQ(Maps().at(0).mapType, MapType::City_Building) << "Data/Map/Order: a new player begins in the city";
    // Ids must equal their place in the list, counting from 0 without a gap or a swap.
    int expectedId = 0;
    for (const ConfigIdType& map : Maps()) {
        EXPECT_EQ(map.idMap, expectedId++) << "Data/Map/Order";
        // The results are dropped on purpose: reading the two files is the check, as it shows that
        // they load and belong to this map.
        ReadMapAsset<MapUIConfig>("MapUIConfig", map);
        ReadMapAsset<MapData>("MapData", map);

        const std::string file = MapFile("BossInfo", map);
        const auto boss = ReadMapAsset<MapBossInfo>("BossInfo", map);
        ExpectPicture(file, boss.avatar);
        // Car and paint are checked as if they were a car reward, which spares a second set of
        // rules for bosses.
        ExpectReward(file, {.type = Goods::car, .idCar = boss.idCar, .idSkin = boss.idSkin});
        ExpectItem(file, Goods::wheel, boss.idWheel);
        // A neon of 0 means that the boss has none, and neon ids begin at 1, so it must not be
        // looked up.
        if (boss.idNeon != 0) ExpectItem(file, Goods::neon, boss.idNeon);
        EXPECT_TRUE(boss.levelCar >= 0 && boss.levelCar <= kTopTransformLevel) << file << ": has no such body";
    }
}

TEST_F(ContentCheck, RivalsHaveNamesFlagsAndFacesOfTheirOwn) {
    const auto& profiles = DataNameUserManager::Instance().playerOnlineInformation;
    EXPECT_GE(profiles.size(), 25u) << "Data/Profiles: needs the player and 24 rivals";
    std::set<std::string> names;
    std::set<std::string> faces;
    for (const PlayerOnlineInformation& profile : profiles) {
        // insert() reports false for a name that is already there. Faces may be shared between
        // profiles, so for them just the number of different ones is checked at the end.
        EXPECT_TRUE(names.insert(profile.namePlayer).second) << "Data/Profiles: two are called " << profile.namePlayer;
        ExpectPicture("Data/Profiles", profile.flagSprite);
        ExpectPicture("Data/Profiles", profile.avatar);
        faces.insert(profile.avatar);
    }
    EXPECT_GE(faces.size(), 12u) << "Data/Profiles: too few faces for six rivals a race";
}

TEST_F(ContentCheck, TheLastQuestChestIsInReachWithoutTheSpecialModes) {
    const auto& quests = DataDailyQuestManager::Instance().dicQuestItem;
    // Quests are kept by kind, so an equal count means that no kind is missing. Asserted, since
    // the sum below would mean little with a quest left out.
    ASSERT_EQ(quests.size(), ValuesOf<Quest>().size()) << "Data/Quest/DataItem: needs one quest of each kind";
    int points = 0;
    for (const auto& [kind, quest] : quests) {
        // The text is data, so a bad placeholder would come to light only when the quest is shown.
        // Formatting it with a sample number brings the error out here.
        EXPECT_NO_THROW((void)fmt::format(fmt::runtime(quest.nameQuest), 1)) << "Data/Quest/DataItem: " << NameOf(kind);
        // A quest pays its points once per tier, so 5 points over 3 tiers add 15. Quests of the
        // two special modes add nothing, and the rest must still come to 100.
        if (kind != Quest::SuperKart && kind != Quest::DestroyTank) points += quest.pointReward * quest.Tiers();
    }
    EXPECT_GE(points, 100) << "Data/Quest/DataItem";
}

TEST_F(ContentCheck, TheReelsHaveDistinctSymbolsThatPay) {
    // The kinds of goods that a reel may pay. No catalogue item is among them, so a car or a skin
    // on a symbol is reported.
    const Supported onReel = [](Goods goods) {
        return goods == Goods::cash || goods == Goods::nitro || goods == Goods::shield || goods == Goods::exp_car;
    };
    const char* file = "Data/LuckyMachine/Rewards";
    std::set<int> indices;
    for (const auto& symbol : Content().Read(file).As<std::vector<RewardLuckyMachine>>()) {
        EXPECT_TRUE(indices.insert(symbol.index).second) << file << ": two symbols have the index " << symbol.index;
        // A symbol of type none pays nothing and has no reward to check, but its index must be
        // unique like the others.
        if (symbol.type != Goods::none) ExpectReward(file, symbol, onReel);
    }
}

} // namespace
} // namespace ribbon
