#pragma once

#include "art/cars/Coat.h"

// A car as content describes it. Lengths are metres from a point on the ground under the middle of the car.
namespace ribbon::art {

inline constexpr int kCarLevels = 3;

/// The body below the windows. Pairs are for the nose, then the tail.
struct HullShape {
    std::vector<Vec3> stations; ///< [z, half width, height of the shoulder], from the nose to the tail
    float sill = 0.2f;          ///< height of the lower edge
    float crown = 0.06f;        ///< how far the centre line rises above the shoulders
    float round = 0.5f;         ///< of the shoulders, from square (0) to soft (1)
    float scallop = 0.04f;      ///< depth of the hollow along the doors
    Vec2 bow{0.25f, 0.12f};     ///< how far the corners are swept back
    Vec2 rake{0.1f, 0};         ///< how far the top of an end leans in, for each metre of height
    Vec2 lift{0, 0.15f};         ///< how far the lower edge rises
    bool arches = true;         ///< without them the wheels stand free
    Coat archCoat = Coat::Of(Finish::Paint, SkinArea::Side);

    void Describe(Fields& fields);
};

/// Coupe has one side window and Saloon two; Van has blind rear quarters, Canopy is glass all round, and Open is a
/// windscreen alone.
RIBBON_ENUM(CabinStyle, Coupe, Saloon, Van, Canopy, Open);

struct CabinShape {
    CabinStyle style = CabinStyle::Coupe;
    Vec2 base{0};             ///< z of the foot of the windscreen and of the rear window
    Vec2 roof{0};             ///< z of the front and back of the roof
    Vec2 width{0.76f, 0.58f}; ///< half widths at the base and the roof
    float height = 1.3f;
    float bow = 0.2f; ///< how far the windscreen wraps round
    Coat glass = Coat::Of(Finish::Glass);

    void Describe(Fields& fields);
};

/// Pairs are for the front axle, then the rear.
struct Axles {
    Vec2 z{1.3f, -1.3f};
    Vec2 radius{0.37f, 0.37f};
    Vec2 width{0.32f, 0.36f};
    float track = 1.01f; ///< from the centre line to the outer face of a tyre

    void Describe(Fields& fields) { fields("z", z)("radius", radius)("width", width)("track", track); }
};

/// What a transform level changes on the level before it.
struct CarKit {
    std::vector<std::string> add;
    std::vector<std::string> remove;
    float flare = 0; ///< how far the arches and wheels now stand out

    void Describe(Fields& fields) { fields("add", add)("remove", remove)("flare", flare); }
};

struct CarShape {
    HullShape hull;
    std::optional<CabinShape> cabin;
    Axles axles;
    Color glow = Color::Hex(0x19d3ff);
    std::optional<Vec3> turret;     ///< where it turns
    std::vector<std::string> parts; ///< "tail/rings" is the part "rings" of Art/CarParts/tail
    std::array<CarKit, kCarLevels - 1> kits;

    std::vector<std::string> PartsAt(int level) const;
    float FlareAt(int level) const { return level > 0 ? kits[level - 1].flare : 0; }

    void Describe(Fields& fields);
};

} // namespace ribbon::art
