#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"

namespace ribbon {

class RigidBody;

/// The pieces of a breakable stack are rigid bodies that hold still, kinematic, until the stack gives way. These are
/// the ways in which they are let go.

/// Lets every piece fall.
void ReleasePieces(const std::vector<RigidBody*>& rigids);

/// Lets every piece go with a kick of (`away` + 2 r) m, where r is a random point inside the unit sphere and m a
/// random number of newton seconds between `minForce` and `maxForce`. `away` is given the piece's place and is of
/// unit length or zero.
void BurstPieces(const std::vector<RigidBody*>& rigids, float minForce, float maxForce,
                 const std::function<Vec3(Vec3)>& away);

/// A random point inside the sphere of radius 1, from the game's random source.
Vec3 RandomInUnitSphere();

} // namespace ribbon
