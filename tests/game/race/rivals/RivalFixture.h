#pragma once

#include "game/race/RaceFixture.h"
#include "game/race/rivals/DataAIvsObstacles.h"
#include "game/race/rivals/EnemyControl.h"
#include "support/DataTest.h"

namespace ribbon {

class Camera;
class UINameTags;

/// The player's car and rivals with their drivers on a proving track, racing in the gameplay state, with the game's
/// catalogues behind them (a rival's top speed comes from the selected car).
class RivalTest : public DataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The track, with the player's car on place 3 of its grid.
    RaceTrack& Track(const proving::Sketch& sketch);
    /// A rival on a place of the grid, readied for the race with a copy of `tuning` as it would be for a race.
    EnemyControl& AddRival(int place, const DataAIvsObstacles& tuning, bool isBoss = false);
    /// Releases every car, with the timers at zero, as the start button does.
    void Start();

    /// A middling tuning, whose every rule a test can see at work: catch-up between 60 and 10 metres behind, after 5
    /// s behind, held at top speed after 10 s behind, held back 80 m ahead and within 200 m of the finish; it sees 51 m
    /// ahead.
    static DataAIvsObstacles Tuning();

    /// Stops the cars where they are, so that a test can set how far along each is.
    void Freeze();
    /// Puts a stopped car at a distance of the race, with its lap, as if it had driven there.
    void SetDistance(CarController& car, float distance, int lap = 1) const;

    std::optional<RaceTrack> track;
    CarController* player = nullptr;
    std::vector<std::unique_ptr<DataAIvsObstacles>> tunings; ///< the rivals' own copies
    Camera* camera = nullptr;
    UINameTags* tags = nullptr;
};

} // namespace ribbon
