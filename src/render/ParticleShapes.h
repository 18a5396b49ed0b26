#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/particles/EffectSettings.h"

namespace ribbon::render {

/// The triangles of a particle one unit across; a flat one lies in the x-y plane. Shaded corners stand in for a
/// texture, which would cost software rendering several times as much. A corner's colour multiplies the particle's,
/// and its glow is how white-hot it is.
const Mesh& MeshOf(ParticleShape shape);

} // namespace ribbon::render
