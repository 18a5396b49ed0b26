#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ribbon {
class App;
}

namespace ribbon::proving {

/// Loads the game's catalogues and the player's record, from an empty data folder, without its world or menus: what a
/// race needs.
void LoadGameData(App& app);

/// A stage of the campaign, as the maps list them.
struct CampaignStage {
    int map = 0;    ///< from 0
    int index = 0;  ///< within its map, from 0
    int number = 1; ///< through the campaign, from 1: what picks its rivals' tiers
    bool boss = false;
    std::string track;
};

/// Every stage of every map, in the order in which they are played.
std::vector<CampaignStage> CampaignStages();

/// One race of a campaign played through.
struct CampaignRace {
    CampaignStage stage;
    int place = -1;     ///< of the player, from 0; -1 when it never finished
    int cash = 0;       ///< in the wallet before the race
    int earned = 0;     ///< cash the race's stars paid
    float topSpeed = 0; ///< km/h of the player's car as it was raced
    int speedLevel = 0; ///< of the car's speed line as it was raced
};

/// Plays the stages in order in the running game, whose data must be loaded, with the selected car, driven by a fair
/// player. After each race it banks what the race's new stars pay, as the results and the stage track would, and,
/// when `spend`, a thrifty player then buys the cheapest speed upgrades that the wallet affords, and no other thing.
std::vector<CampaignRace> PlayCampaign(const std::vector<CampaignStage>& stages, bool spend);

} // namespace ribbon::proving
