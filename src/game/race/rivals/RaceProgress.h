#pragma once

namespace ribbon {

class CarController;

/// How far a car has come in the whole race, in metres: its laps so far and its distance on this one. A car's own
/// distance starts again at every lap, so only this tells a leader on its second lap from a car still on its first.
/// A lap is the whole road of a circuit; the line is crossed `LevelMapControl::lenghtFinish` into it. A car that has
/// finished stands at the finish.
float RaceDistance(const CarController& car);

/// What is left for a car to drive to the finish of its last lap, in metres.
float DistanceToRaceFinish(const CarController& car);

} // namespace ribbon
