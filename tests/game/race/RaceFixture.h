#pragma once

#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "proving/ProvingGround.h"
#include "support/Harness.h"

namespace ribbon {

/// A proving track and the cars on it, in whichever engine runs, which a race manager would otherwise set up.
class RaceTrack {
public:
    explicit RaceTrack(const proving::Sketch& sketch);

    /// On place `place` of the grid, held until `Start`, racing in the gameplay state. The player's car has the top
    /// speed of the selected car instead.
    CarController& AddCar(int place, float topSpeed, bool isPlayer = false);
    void Start();
    /// Starts the race with every car's throttle open.
    void Go();

    /// The road `distance` metres from the start.
    SplineSample RoadAt(float distance) const;
    /// A trigger or a solid across the road, `distance` metres from the start.
    Node& AddBarrier(float distance, const char* tag, bool isTrigger, float width = 30, float depth = 1);
    /// Puts a car on the road there, moving at that speed, as if it had driven there.
    void Place(CarController& car, float distance, float kmPerHour = 0, float across = 0) const;
    /// Of the place where a car stands.
    float DistanceOf(const CarController& car) const;

    Node& root;
    LevelMapControl& map;
    std::vector<CarController*> cars;
    struct Finisher {
        int pos;
        int indexInfo;
        float seconds;
    };
    std::vector<Finisher> finishers; ///< the results table, as the cars send it
    int shakes = 0;                  ///< camera shakes asked for
};

/// Cars on bare proving tracks, without the rest of the game.
class CarTest : public EngineTest {
protected:
    RaceTrack& Track(const proving::Sketch& sketch) { return track.emplace(sketch); }
    std::optional<RaceTrack> track;
};

/// The player's car in the whole game, with a data folder whose analytics can be read and ads that never fill.
class PlayerCarTest : public FrameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    RaceTrack& Track(const proving::Sketch& sketch) { return track.emplace(sketch); }
    /// The analytics events of that name logged so far.
    std::vector<std::string> Events(std::string_view name) const;

    TemporaryFolder folder;
    std::optional<App> app;
    std::optional<RaceTrack> track;
};

} // namespace ribbon
