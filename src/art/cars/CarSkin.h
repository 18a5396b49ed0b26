#pragma once

#include "art/cars/Coat.h"
#include "engine/graphics/Material.h"

// A skin is one texture that fits every car. A place on it is (along, across): along runs from 0 at the nose to 1 at
// the tail, and a little beyond where the top folds down over the ends; across is metres from the centre line or, on
// the side, runs from 0 at the shoulder to 1 at the sill.
namespace ribbon::art {

/// Where a place on a car lies in every skin's texture.
Vec2 SkinCoordinates(SkinArea area, Vec2 place);

/// The paint described at a resource path, built on first use.
std::shared_ptr<const Material> LoadSkin(const std::string& path);

} // namespace ribbon::art
