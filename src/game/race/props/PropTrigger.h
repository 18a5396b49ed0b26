#pragma once

#include "engine/physics/ContactListener.h"

namespace ribbon {

class CarController;
class Collider;

/// Props with a trigger of their own react to race cars, whose colliders are all tagged "Player". Most of them wait
/// for the player's car alone and let rivals pass by.

/// The race car that a collider belongs to, or nothing when it is no car's.
CarController* CarOf(const Collider& other);
/// Whether the collider is the player's car's.
bool IsPlayerCar(const Collider& other);

} // namespace ribbon
