#pragma once

#include "engine/graphics/Mesh.h"

// A far car spans a few dozen pixels, yet its full mesh still asks the rasteriser to set up and shade every one of its
// small triangles. Its coarse stand-in merges all the corners that fall in one cube of a grid into one point, so that
// only the triangles that reach across cubes are left.
namespace ribbon::art {

/// The mesh with its corners gathered into cubes `cell` metres across. Each cube keeps one point of the mesh, the one
/// that stays closest to the planes of the triangles round it, so that edges and flat faces keep their place. Corners
/// in one cube that face apart, differ in colour or lie on different parts of a picture stay apart there, sharing the
/// point, so that creases and seams stay crisp and nothing cracks open.
Mesh CoarseMesh(const Mesh& mesh, float cell);

} // namespace ribbon::art
