/*
 * Counts what happens to each car of a race and describes the cars as JSON. Frame compares each
 * shown car's present state with the one it saw last, and counts a change from off to on as one
 * event. The counts live in records keyed by the car's address and marked with its start time, so
 * that those of an earlier start are not read as current. Events that begin and end between two
 * calls of Frame are missed.
 */
#include "playtest/RaceLog.h"

#include "playtest/NoQtKeywords.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"
#include "game/cars/CarRender.h"
#include "game/race/camera/CameraControl.h"
#include "game/race/car/CarController.h"
#include "game/race/skills/ShieldController.h"
#include "game/race/sound/EngineSoundControl.h"
#include "game/raceflow/GameManager.h"

namespace ribbon::playtest {

// The player comes first, then the rivals, and cars whose node is inactive are dropped, the
// player's included. Without a race the list is empty.
std::vector<const CarController*> ShownCars() {
    const GameManager* race = GameManager::Find();
    if (!race) return {};
    std::vector<const CarController*> cars{&race->Player()};
    for (const CarController* rival : race->Enemies()) cars.push_back(rival);
    std::erase_if(cars, [](const CarController* car) { return !car->GetNode().IsActiveInHierarchy(); });
    return cars;
}

// One more than the number of shown cars ahead: with two ahead the place is 3. Hidden cars do not
// count.
int PlaceOf(const CarController& car) {
    const std::vector<const CarController*> cars = ShownCars();
    return 1 + static_cast<int>(std::ranges::count_if(cars, [&car](const CarController* other) {
               return other != &car && GameManager::IsAhead(*other, car);
           }));
}

void RaceLog::Frame() {
    for (const CarController* car : ShownCars()) {
        Record& record = records[car];
        // A new start time begins a fresh record, with the counts and the remembered states back
        // at their defaults.
        if (record.timeStart != car->timeStart) record = {.timeStart = car->timeStart};
        // Only the step from alive to dead counts: alive, dead, dead, alive, dead makes 2 deaths.
        // The remembered state must be updated after this test, or no death would be seen.
        if (car->isDie && !record.wasDead) ++record.deaths;
        record.wasDead = car->isDie;
        const bool exploding = car->engineSoundControl && car->engineSoundControl->explosionSource.IsPlaying();
        if (exploding && !record.wasExploding) ++record.explosions;
        record.wasExploding = exploding;
        const Camera* camera = Camera::Main();
        const CameraControl* chase = camera ? camera->GetNode().FindAbove<CameraControl>() : nullptr;
        // The chase camera is shared, so its shaking is put down to the player's car alone; rivals
        // keep 0 shakes.
        const bool shaking = car->isPlayer && chase && chase->IsShaking();
        if (shaking && !record.wasShaking) ++record.shakes;
        record.wasShaking = shaking;
    }
}

int RaceLog::Deaths(const CarController& car) const {
    return Count(car, &Record::deaths);
}

int RaceLog::Count(const CarController& car, int Record::*counter) const {
    const auto found = records.find(&car);
    // A record left from another start reads as 0 until Frame renews it. Looking up with find adds
    // no record for a car not yet seen.
    return found == records.end() || found->second.timeStart != car.timeStart ? 0 : found->second.*counter;
}

nlohmann::ordered_json RaceLog::Cars() const {
    nlohmann::ordered_json cars = nlohmann::ordered_json::array();
    for (const CarController* car : ShownCars()) {
        // A finished car keeps the place stored in `pos`, which counts from 0, so 0 is reported as
        // 1; the others are ranked as they stand now.
        cars.push_back({{"player", car->isPlayer},
                        {"speed", std::round(double{car->speedKmPerHour} * 10) / 10},
                        {"lap", car->CurLap},
                        {"distance", std::round(double{car->distanceFromStart} * 10) / 10},
                        {"offset", std::round(double{car->currentOffset} * 100) / 100},
                        {"dead", car->isDie},
                        {"deaths", Deaths(*car)},
                        {"explosions", Count(*car, &Record::explosions)},
                        {"shakes", Count(*car, &Record::shakes)},
                        {"boosted", car->isNitro || car->isIncreaseSpeedRoad},
                        {"shielded", car->shieldController && car->shieldController->IsActive()},
                        {"frozen", car->_isFreeze},
                        {"finished", car->isWin},
                        {"place", car->isWin ? car->pos + 1 : PlaceOf(*car)}});
        // A car without a CarRender gets no "wears" member at all, so readers must allow for its
        // absence.
        if (const CarRender* slot = car->GetNode().Find<CarRender>()) {
            const CarRender::Dress& dress = slot->shown;
            cars.back()["wears"] = {{"car", dress.body},
                                    {"level", dress.level},
                                    {"skin", dress.skin},
                                    {"wheel", dress.wheel},
                                    {"neon", dress.neon}};
        }
    }
    return cars;
}

} // namespace ribbon::playtest
