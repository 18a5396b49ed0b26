#pragma once

#include "art/cars/CarShape.h"
#include "art/cars/Panels.h"

namespace ribbon::art {

/// The body below the windows: one cross-section carried from nose to tail, which swells over the wheels and is cut
/// away round them. It builds its right half, and tells everything that is fitted to it where its surface lies.
class Hull {
public:
    Hull(const HullShape& shape, const Axles& axles) : shape(shape), axles(axles) {}

    float Nose() const { return shape.stations.front().x; }
    float Tail() const { return shape.stations.back().x; }
    float HalfWidth(float z) const { return Station(z).x; }
    /// The height of the shoulder, leaving aside the swell over the wheels.
    float Belt(float z) const { return Station(z).y; }
    float Sill(float z) const;
    /// The height of the upper surface.
    float Top(float x, float z) const;
    /// Where the upper surface over (x, z) ends up once the ends have been bent.
    Vec3 TopPoint(Vec2 place) const { return Place({{place.x, Top(place.x, place.y)}}, place.y).front(); }

    Panels BuildSkin() const;
    /// The floor, the wheel wells, and lips round the arches that stand out by `flare`.
    Panels BuildUnderside(float flare) const;

private:
    Vec2 Station(float z) const;
    float ArchRadius(int axle) const;
    /// The height up to which the flank is cut away; 0 between the arches.
    float ArchHeight(float z) const;
    /// Where sections are taken: closely round the arches and at the ends.
    std::vector<float> Cuts() const;
    /// From the sill up and over to the centre line.
    std::vector<Vec2> Outline(float z) const;
    std::vector<Vec2> CutOutline(float z) const;
    /// Places an outline, bent by the bow and rake of the nearer end.
    Panels::Section Place(const std::vector<Vec2>& outline, float z) const;
    void AddArchLip(Panels& panels, int axle, float flare) const;

    const HullShape& shape;
    const Axles& axles;
};

} // namespace ribbon::art
