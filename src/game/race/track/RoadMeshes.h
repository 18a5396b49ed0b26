#pragma once

#include "game/race/track/TrackDraft.h"

namespace ribbon {

/// The material of a theme's pattern, shared by every surface that uses it; a plain lit one for no pattern.
std::shared_ptr<const Material> ThemeMaterial(const std::string& pattern, bool decal = false, bool fogged = true,
                                              Blend blend = Blend::Opaque);

/// Skins rings of equally many points that follow one another along the road, each running from the right of the road
/// to its left (for surfaces that face up), as `MeshBuilder::Loft` does for an open loft. Faces of one colour along the
/// road share their corners, which halves the mesh of a long road; a clear colour leaves a face out. Texture
/// coordinates are metres across and along.
void AddStrips(art::MeshBuilder& builder, std::span<const art::MeshBuilder::Ring> rings,
               const std::function<Color(int ring, int face)>& colorAt, float glow = 0);

/// How dark the road is at a distance: 1 in the open, less inside a tunnel.
float DaylightAt(const TrackArt& art, float distance);

/// The road of one run of the draft: its painted surface and its barriers, finely and as coarse stand-ins, the sides
/// and underside of its deck where it is raised, the piers that hold it up, and the verge beside it where it runs on
/// the ground.
void AddRoadMeshes(TrackDraft& draft, int run);

/// Cells across the driving surface that the wheels meet, from barrier to barrier, where the road twists in a loop.
inline constexpr int kTwistedColliderCells = 4;

/// The driving surface of one segment, out to the barriers, for the wheels: a mesh for each run of rows that twists
/// or does not, the twisted ones finer across.
std::vector<std::shared_ptr<const Mesh>> RoadColliderMeshes(const RoadLayout& layout, const RoadSegment& segment);

/// The rails along both sides, one box for every two rows.
std::vector<RailBox> RailsOf(const RoadLayout& layout);

} // namespace ribbon
