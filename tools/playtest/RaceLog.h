#pragma once

#include <map>

#include <nlohmann/json.hpp>

namespace ribbon {
class CarController;
}

namespace ribbon::playtest {

/// What an onlooker of the race keeps count of from frame to frame: how often each car has died in the race that it
/// runs now, how often its explosion was heard, and how often the camera shook.
class RaceLog {
public:
    /// After every frame.
    void Frame();

    /// The cars that are shown, the player's first, as `state` tells of them.
    nlohmann::ordered_json Cars() const;
    int Deaths(const CarController& car) const;

private:
    struct Record {
        double timeStart = -1; ///< of the race that the deaths belong to
        bool wasDead = false;
        int deaths = 0;
        bool wasExploding = false;
        int explosions = 0;
        bool wasShaking = false;
        int shakes = 0; ///< of the camera, which follows the player's car
    };

    int Count(const CarController& car, int Record::*counter) const;

    std::map<const CarController*, Record> records;
};

/// The cars of the race that the screen shows, the player's first.
std::vector<const CarController*> ShownCars();
/// A car's place in the running race, from 1, as the race manager ranks them.
int PlaceOf(const CarController& car);

} // namespace ribbon::playtest
