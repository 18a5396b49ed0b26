#pragma once

#include <string>

#include "engine/math/Math.h"
#include "game/race/sound/EngineSoundControl.h"

namespace ribbon {

class CarController;
class Node;

/// The body of every race car, from content/Race/RaceCar: one box on four driven wheels, the front two steered. Every
/// car has the same, whatever body it shows, so that a race is fair. Metres, kilograms and seconds.
struct RaceCarTemplate {
    float mass = 0;
    Vec3 size{0};               ///< of the box, across, up and along
    float clearance = 0;        ///< from the ground to the box's underside
    float inertiaScale = 1;     ///< times the box's own inertia
    float angularDamping = 0;   ///< a second
    Vec2 wheelPlaces{0};        ///< across and along, from the middle
    float wheelMountHeight = 0; ///< of the top of each suspension
    float wheelRadius = 0;
    float wheelTravel = 0;
    float spring = 0;    ///< newtons a metre
    float damper = 0;    ///< newton seconds a metre
    float sideGrip = 0;  ///< the share of side slip that each step cancels
    float sideLimit = 0; ///< the largest side force, as a multiple of the load
    float shieldRadius = 0;
    Vec3 shieldCenter{0};
    std::string handling; ///< the resource path of the handling that a car starts with

    void Describe(Fields& fields);
};

/// The sounds of content/Audio. A sound that has no description there yet leaves its source silent.
std::shared_ptr<const AudioClip> RaceSound(const std::string& path);

/// A race car on a new child of `parent`, with its controller, wheels, sounds, shield, freeze, effects and a slot for
/// the body that it shows. It waits on the spot, held, until it is placed on a grid and initialised. The player's
/// car also brings the race's ears.
CarController& AddRaceCar(Node& parent, std::string name, bool isPlayer, const SoundLoader& sounds = RaceSound);

} // namespace ribbon
