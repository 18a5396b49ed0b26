/*
 * Plays the campaign without its world or menus, to show how the player's cash and car speed
 * develop from stage to stage. LoadGameData must come first, since the rest reads the loaded
 * catalogues and the player's record. CampaignStages lists the stages from the map assets, and
 * PlayCampaign races them in order, pays for the stars and, if asked, spends the cash on speed.
 * The record is changed in place, so each race starts from what the earlier ones left.
 */
#include "proving/Campaign.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/core/App.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/data/MapConfig.h"
#include "game/data/Rewards.h"
#include "game/race/rivals/AIEnemyManager.h"
#include "proving/RivalRace.h"

namespace ribbon::proving {
namespace {

std::string MapAsset(std::string_view kind, int map) {
    // Kind MapData and map 2 give Data/Map/MapData/2.
    return fmt::format("Data/Map/{}/{}", kind, map);
}

/// The stars of a place, as the results give them: three for the first, one for the third. A boss raced for the first
/// time gives all three, won or lost.
int StarsOf(const CampaignStage& stage, int place) {
    if (stage.boss) return kStarsPerStage;
    // Places count from 0: 0, 1, 2 and 3 give 3, 2, 1 and 0 stars. The -1 of an unfinished race is
    // caught first, as 3 - (-1) would give 4.
    return place < 0 ? 0 : std::max(0, kStarsPerStage - place);
}

/// Pays what each star tier up to `stars` gives, and answers the cash it paid.
int BankStars(const CampaignStage& stage, int stars) {
    const auto config = Content().Read(MapAsset("RewardConfig", stage.map)).As<MapRewardConfig>();
    DataUserManager& user = DataUserManager::Instance();
    const int before = user.data.cash;
    for (const ItemMapReward& tier : config.rewardInMaps.at(stage.index).itemMapRewards) {
        // Tiers add up: two stars pay the tiers of one and of two. Nothing notes a tier as paid,
        // so banking a stage twice would pay twice.
        if (tier.star <= stars) GrantRewards(tier.rewardItems);
    }
    // The difference counts cash alone; other goods are granted but left out.
    return user.data.cash - before;
}

/// Buys speed levels for the selected car while the wallet holds the price of the next one.
void BuySpeed() {
    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    DataUserManager& user = DataUserManager::Instance();
    const int id = cars.data.indexSelectCar;
    // A reference into the record, so raising it below upgrades the car itself.
    int& level = cars.data.data[id].valueLevelUpgrade[StatLine::Speed];
    // The level limit is tested before the price, so that no price is looked up for a car at its
    // top level. A price equal to the wallet is still paid.
    while (level < cars.Get(id).levelUpgrade && cars.configUpgrade.at(level).cashNeed <= user.data.cash) {
        user.UseCash(cars.configUpgrade.at(level).cashNeed);
        ++level;
    }
}

} // namespace

void LoadGameData(App& app) {
    // Defines the Game scene with the data controller alone, which keeps out the world and the
    // menus. It has to be in place before loading reaches that scene.
    Scenes().Define(SceneName::Game, [](Scene& scene) { scene.Add<DataModeGameController>("Managers"); });
    // Loading advances with the frames, so the engine is ticked by hand for at most 30 seconds of
    // game frames.
    for (int frame = 0; frame < 60 * 30 && !Scenes().Find(SceneName::Game); ++frame) {
        app.GetEngine().Tick(1.0 / 60);
    }
    if (!Scenes().Find(SceneName::Game)) throw std::runtime_error("the game did not load");
}

std::vector<CampaignStage> CampaignStages() {
    std::vector<CampaignStage> stages;
    // Maps are numbered from 0 without gaps: the first missing number ends the list.
    for (int map = 0; Content().Exists(MapAsset("MapData", map)); ++map) {
        const auto data = Content().Read(MapAsset("MapData", map)).As<MapData>();
        for (int index = 0; index < kStagesPerMap; ++index) {
            // The number runs on across the maps, so the first stage of map 1 follows the last of
            // map 0.
            stages.push_back({.map = map,
                              .index = index,
                              .number = map * kStagesPerMap + index + 1,
                              .boss = index == kBossStage,
                              .track = data.listMap[index]});
        }
    }
    return stages;
}

std::vector<CampaignRace> PlayCampaign(const std::vector<CampaignStage>& stages, bool spend) {
    std::vector<CampaignRace> races;
    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    DataUserManager& user = DataUserManager::Instance();
    for (const CampaignStage& stage : stages) {
        const int id = cars.data.indexSelectCar;
        // Taken before the race and the shopping, so the entry describes the car as it was raced;
        // a level bought afterwards shows in the next entry.
        CampaignRace race{.stage = stage,
                          .cash = user.data.cash,
                          .topSpeed = cars.Stat(id, StatLine::Speed),
                          .speedLevel = cars.data.data[id].valueLevelUpgrade[StatLine::Speed]};
        const RivalRaceReport report = RunRivalRace({.track = stage.track,
                                                     .tiers = AIEnemyManager::TiersOfStage(stage.number),
                                                     .boss = stage.boss,
                                                     .bossMap = stage.map});
        race.place = report.place;
        // Banked before BuySpeed, so this race's cash can be spent at once and the spending does
        // not lower what is noted as earned.
        race.earned = BankStars(stage, StarsOf(stage, report.place));
        if (spend) BuySpeed();
        races.push_back(race);
    }
    return races;
}

} // namespace ribbon::proving
