#pragma once

#include <string>

#include "engine/graphics/MeshRenderer.h"

// What a car casts on the road: its soft shadow, and the light of its neon.
namespace ribbon::art {

/// The shadow of a car that reaches from z = `tail` to `nose`, in metres.
Surface CarShadow(float tail, float nose, float halfWidth);

/// The neon described at a resource path, built on first use.
Surface LoadNeon(const std::string& path);

} // namespace ribbon::art
