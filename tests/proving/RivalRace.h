#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proving/ProvingGround.h"

namespace ribbon::proving {

/// A race of the player's car, driven by a `FairDriver`, against rivals with their drivers, on a track file or a
/// proving track.
struct RivalRaceSetup {
    std::string track = "Tracks/City/1";
    std::optional<Sketch> sketch; ///< instead of the file
    /// The tiers dealt to the five rivals; on a boss race, the boss's map id instead picks its tuning.
    std::vector<int> tiers;
    bool boss = false;
    int bossMap = 0;
    bool playerNitro = true; ///< whether the player fires the wallet's nitro
    /// Seconds of racing after the player's finish, for the rivals still on the road: the game's results come 3 s
    /// after it.
    double afterPlayer = 3;
    /// A kart race: every car takes skills from the item boxes, and the player fires each a moment after it came.
    bool kart = false;
};

/// One wreck of one car.
struct RivalDeath {
    int car = 0; ///< 0 is the player's car, then the rivals in order
    float distance = 0;
    int lap = 1;
};

struct RivalRaceReport {
    int place = -1;   ///< of the player's car, from 0; -1 when it never finished
    int finished = 0; ///< cars that finished, the player's among them
    int cars = 0;
    std::vector<RivalDeath> deaths;
    /// Where a car was found a metre or more under the road, once a life: it left the world through it.
    std::vector<RivalDeath> underRoad;
    /// Deaths of a rival, and of the player's car, within 30 m of two of its earlier ones on the same lap.
    int repeatedDeaths = 0;
    int playerRepeatedDeaths = 0;
    double seconds = 0;   ///< of game time until the player's finish
    float fastest = 0;    ///< km/h, the player's car's highest speed
    int playerSkills = 0; ///< of a kart race: fired by the player
};

/// Races on a new instance of the track in the running game, whose catalogues and wallet must be loaded, and takes it
/// away again. The engine runs at 60 frames a second; the draws come from the engine's own random source.
RivalRaceReport RunRivalRace(const RivalRaceSetup& setup, double longest = 240);

} // namespace ribbon::proving
