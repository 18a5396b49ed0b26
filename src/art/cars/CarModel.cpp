#include "art/cars/CarModel.h"

#include <fmt/format.h>

#include "art/CoarseMesh.h"
#include "art/cars/Cabin.h"
#include "art/cars/CarSkin.h"
#include "art/cars/DecalCutter.h"
#include "art/cars/GroundGlow.h"
#include "art/cars/WheelModel.h"
#include "engine/data/Resources.h"

namespace ribbon::art {
namespace {

/// A far car is drawn from a coarse mesh where its finer one would span fewer pixels than this, and from a coarser
/// one still below the next. Each keeps a point of a cube of the grid whose side is the car's length over its number
/// of cubes, about two pixels where it takes over.
constexpr float kCoarseBelow = 96;
// A car 96 pixels long gives each of 40 cubes 2.4 pixels, and one of 40 pixels gives each of 16
// cubes 2.5. Change a threshold and its count together.
constexpr float kCubesAlongCoarse = 40;
constexpr float kCoarsestBelow = 40;
constexpr float kCubesAlongCoarsest = 16;

/// Gives the surfaces of a model their coarse stand-ins, gathered on a grid of cubes sized to the whole car, so
/// that the parts of one car, which lie against each other, keep to one grid.
void AddCoarseForms(std::vector<Surface>& surfaces, float length) {
    const auto coarsened = [&](const Mesh& mesh, float cubes) {
        Mesh coarse = CoarseMesh(mesh, length / cubes);
        coarse.drawnOnly = true;
        return std::make_shared<const Mesh>(std::move(coarse));
    };
    for (Surface& surface : surfaces) {
        surface.coarse = coarsened(*surface.mesh, kCubesAlongCoarse);
        surface.coarseBelow = kCoarseBelow;
        // Starts again from the fine mesh, so that the losses of the first reduction are not added
        // to those of the second.
        surface.coarsest = coarsened(*surface.mesh, kCubesAlongCoarsest);
        surface.coarsestBelow = kCoarsestBelow;
    }
}

std::shared_ptr<const Material> Glossy(const std::string& name, float reflectivity, float metallic) {
    // The key holds only the name, so a name must always come with the same two numbers.
    return Content().Cached<Material>("car " + name, [&] {
        return Material{.shading = Shading::Glossy, .reflectivity = reflectivity, .metallic = metallic};
    });
}

/// Puts one model together: the hull and the cabin first, then every part of the level.
class CarBuilder {
public:
    CarBuilder(const CarShape& shape, int level) : shape(shape), level(level), hull(shape.hull, shape.axles) {}

    CarModel Build() {
        // Kept in a variable because the decal cutter needs the same skin that goes into the body.
        const Panels skin = hull.BuildSkin();
        body.AddPair(skin);
        body.AddPair(hull.BuildUnderside(shape.FlareAt(level)));
        if (shape.cabin) body.AddPair(BuildCabin(*shape.cabin, hull));

        DecalCutter decals(hull, skin);
        for (const std::string& name : shape.PartsAt(level)) {
            const CarPart& part = CarPart::Named(name);
            for (const Decal& decal : part.decals) decals.Lay(decal);
            for (const Solid& solid : part.solids) Fit(solid);
        }
        body.AddPair(decals.Result());

        model.surfaces = SurfacesOf(body);
        // Fit has set the muzzle by now. If several solids are muzzles, the last one fitted
        // counts.
        if (shape.turret) model.turret = {*shape.turret, muzzle, SurfacesOf(turret)};
        model.roof = Locate(Landmark::Roof, Vec3(0));
        model.shadow = CarShadow(hull.Tail(), hull.Nose(), shape.axles.track + shape.FlareAt(level));
        PlaceWheels();
        Measure(body, Vec3(0));
        // Turret panels are measured from the pivot, so the pivot is added to bring them into the
        // car's own space.
        if (shape.turret) Measure(turret, *shape.turret);
        const float length = hull.Nose() - hull.Tail();
        AddCoarseForms(model.surfaces, length);
        if (model.turret) AddCoarseForms(model.turret->surfaces, length);
        // A member is not moved out by a plain return. This leaves the builder spent, so Build can
        // run only once.
        return std::move(model);
    }

private:
    Vec3 Locate(Landmark landmark, Vec3 offset) const {
        // Without a cabin, the roof landmarks fall on the hull's top at the middle of the car,
        // because the base and roof of this substitute stay at z = 0.
        const CabinShape cabin = shape.cabin.value_or(CabinShape{.height = hull.Top(0, 0)});
        // The hull's height is read under the solid itself, not under the landmark, so offset.y is
        // a clearance above the surface there.
        const auto onTop = [&](float z) { return offset + Vec3(0, hull.Top(offset.x, z + offset.z), z); };
        switch (landmark) {
            case Landmark::Nose: return offset + Vec3(0, hull.Sill(hull.Nose()), hull.Nose());
            case Landmark::Tail: return offset + Vec3(0, hull.Sill(hull.Tail()), hull.Tail());
            case Landmark::Bonnet: return onTop(shape.axles.z[0]);
            case Landmark::Boot: return offset + Vec3(0, hull.Top(0, hull.Tail() + 0.2f), hull.Tail());
            case Landmark::Cockpit: return onTop(cabin.base[0]);
            case Landmark::CabinBack: return onTop(cabin.base[1]);
            case Landmark::Roof: return offset + Vec3(0, cabin.height, (cabin.roof[0] + cabin.roof[1]) / 2);
            case Landmark::RoofBack: return offset + Vec3(0, cabin.height, cabin.roof[1]);
            case Landmark::Mirror: {
                // Plan starts the front pillar 0.09 behind the end of the bow, so the mirror
                // stands 0.11 behind the pillar, unless Plan had to limit the bow.
                const float z = cabin.base[0] - cabin.bow - 0.2f;
                return offset + Vec3(cabin.width[0], hull.Top(cabin.width[0], z), z);
            }
            case Landmark::Sill:
                return offset + Vec3(hull.HalfWidth(0), hull.Sill(0), (shape.axles.z[0] + shape.axles.z[1]) / 2);
            // Ground and Turret add nothing: the offset counts from the car's origin or from the
            // turret's pivot.
            default: return offset;
        }
    }

    void Fit(const Solid& solid) {
        const Panels piece = solid.Build();
        const Quat turn = Euler(solid.turn);
        Panels& target = solid.on == Landmark::Turret ? turret : body;
        for (int copy = 0; copy < solid.count; ++copy) {
            // The step goes in before the landmark is resolved, so each copy of a row on the
            // bonnet finds its own height on the hull.
            const Vec3 place = Locate(solid.on, solid.at + solid.step * float(copy));
            const Vec3 ahead = turn * kForward;
            if (solid.outlet == Outlet::Muzzle) muzzle = place + ahead * solid.size.z / 2.f;

            // Tests the resolved place, so a solid on Mirror or Sill has a twin even when its own
            // x is 0. A bar placed on the centre line has one if its path leaves that line.
            const bool hasTwin = place.x != 0 || std::ranges::any_of(solid.path, [](Vec3 p) { return p.x != 0; });
            for (const Vec3 side : {Vec3(1), Vec3(-1, 1, 1)}) {
                if (side.x < 0 && !hasTwin) break;
                // The mirroring is applied after the placement, so the twin is reflected in the
                // car's centre line and its turn is reflected too.
                target.Add(piece, Compose(Vec3(0), kNoRotation, side) * Compose(place, turn));
                if (solid.outlet != Outlet::Exhaust) continue;
                // The outlet is the back end: a pipe 0.4 m long blows from 0.2 m behind its place,
                // directly away from its front.
                model.exhausts.push_back({side * (place - ahead * solid.size.z / 2.f), side * -ahead});
            }
        }
    }

    void PlaceWheels() {
        const Axles& axles = shape.axles;
        for (int i = 0; i < 4; ++i) {
            // Wheel 2 gives axle 1 and an even index, so it is the rear left, in the order
            // CarModel::wheels promises.
            const int axle = i / 2;
            const bool left = i % 2 == 0;
            // The outer face stays at track plus flare whatever the tyre's width. With the default
            // axles and no flare, the front centre lies at 1.01 - 0.16 = 0.85.
            const float x = axles.track + shape.FlareAt(level) - axles.width[axle] / 2;
            const float size = axles.radius[axle] / kWheelRadius;
            model.wheels[i] = {{left ? -x : x, axles.radius[axle], axles.z[axle]},
                               AngleAxis(left ? 180 : 0, kUp),
                               {axles.width[axle] / kWheelWidth, size, size}};
            // Brings the road, y = 0, into the bounds, since the body's panels may all end above
            // it.
            model.bounds.Include({left ? -axles.track : axles.track, 0, axles.z[axle]});
        }
    }

    void Measure(const Panels& panels, Vec3 origin) {
        for (const Panels::Triangle& triangle : panels.Triangles()) {
            for (const Panels::Corner& corner : triangle.corners) model.bounds.Include(origin + corner.position);
        }
    }

    void Paint(Vertex& vertex, const Panels::Triangle& triangle) const {
        const Vec3 point = vertex.position;
        // A coat that names its area keeps it. Otherwise panels that face mostly sideways count as
        // Side and the rest as Top, the nose and tail included.
        const SkinArea area =
            triangle.coat.area.value_or(std::abs(triangle.Facing().x) > 0.75f ? SkinArea::Side : SkinArea::Top);
        const float belt = hull.Belt(point.z);
        // The ends are folded up into the plane of the top, so that a pattern runs on over them.
        const float z = point.z + (area == SkinArea::Top ? std::copysign(std::max(belt - point.y, 0.f), point.z) : 0);
        // Folded ends pass beyond 0 and 1. With the nose at 2, the tail at -2 and the belt at 0.8,
        // a Top point on the tail at a height of 0.5 gets z = -2.3 and along = 1.075. The skin
        // keeps room for this.
        const float along = (hull.Nose() - z) / (hull.Nose() - hull.Tail());
        // On a side this runs from 0 at the belt to 1 at the sill; on top it is metres from the
        // centre line.
        const float across = area == SkinArea::Side ? InverseLerp(belt, shape.hull.sill, point.y) : std::abs(point.x);
        vertex.uv = SkinCoordinates(area, {along, across});
        // Less light reaches the paint near the road.
        vertex.color = vertex.color.Shaded(Lerp(0.72f, 1.f, InverseLerp(0, 0.42f, point.y - shape.hull.sill)));
    }

    std::vector<Surface> SurfacesOf(const Panels& panels) const {
        const auto paint = [&](Vertex& vertex, const Panels::Triangle& triangle) { Paint(vertex, triangle); };
        const auto light = [&](Vertex& vertex, const Panels::Triangle& triangle) {
            if (triangle.coat.finish == Finish::Glow) vertex.color = shape.glow;
        };
        const auto tint = [&](Vertex& vertex, const Panels::Triangle& triangle) {
            // Metal is welded into the same mesh and must keep its colour. Without a cabin there
            // is no height to grade glass by.
            if (triangle.coat.finish != Finish::Glass || !shape.cabin) return;
            const float rise = InverseLerp(hull.Belt(0), shape.cabin->height, vertex.position.y);
            vertex.color = vertex.color.Shaded(Lerp(0.45f, 1.7f, rise));
        };
        const auto mesh = [](Mesh built) { return std::make_shared<const Mesh>(std::move(built)); };
        // The painted surface must stay first, because kPaintSurface is 0.
        return {{mesh(panels.Weld({Finish::Paint, Finish::Accent}, paint)), Glossy("primer", 0.2f, 0)},
                {mesh(panels.Weld({Finish::Trim, Finish::Lamp, Finish::Glow}, light)), Glossy("trim", 0.05f, 0.8f)},
                {mesh(panels.Weld({Finish::Metal, Finish::Glass}, tint)), Glossy("brightwork", 0.42f, 0.5f)}};
    }

    // Only a reference, so the shape must outlive the builder.
    const CarShape& shape;
    const int level;
    const Hull hull;
    Panels body;
    Panels turret;
    Vec3 muzzle{0};
    CarModel model;
};

} // namespace

std::shared_ptr<const CarModel> LoadCarModel(const std::string& path, int level) {
    // Checked before anything is built, because FlareAt and PartsAt index the kits by level
    // without a check of their own.
    if (level < 0 || level >= kCarLevels) throw ContentError(fmt::format("{}: has no level {}", path, level));
    return Content().Cached<CarModel>(fmt::format("{} {}", path, level),
                                      [&] { return CarBuilder(Content().Load<CarShape>(path), level).Build(); });
}

} // namespace ribbon::art
