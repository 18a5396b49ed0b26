#pragma once

#include "art/cars/Panels.h"

// Lamps, grilles, wings and the like. A part is placed by the landmarks of a body, so that it fits any car, and is
// described for the right-hand side only.
namespace ribbon::art {

/// From where a decal is laid on the hull, and what its `at` means there. Front and Rear: shares of the end's half
/// width and height. Side: z, and a share of the height. Bonnet and Boot, from above: a share of the half width, and
/// metres from that end. Brow is placed like Bonnet but laid on from ahead and above, for lamps on a sloping nose.
RIBBON_ENUM(View, Front, Rear, Side, Bonnet, Boot, Brow);

/// A flat shape that follows the hull.
struct Decal {
    View view = View::Rear;
    Vec2 at{0};
    Vec2 size{0.1f}; ///< metres
    float round = 0; ///< of its corners, 0 to 1
    Vec2 shear{0};   ///< sideways with height, and upward with width
    float taper = 0; ///< how much lower its inner end is than its outer, as a share
    Coat coat;
    float rim = 0; ///< metres of border
    Coat rimCoat;
    int count = 1;
    Vec2 step{0}; ///< metres from one copy to the next

    void Describe(Fields& fields);
};

/// Nose and Tail are the lower edges of the ends. Boot is the top of the tail. Bonnet (over the front axle), Cockpit
/// and CabinBack measure heights from the hull below the solid. Mirror and Sill lie on the right flank.
RIBBON_ENUM(Landmark, Ground, Nose, Tail, Bonnet, Boot, Cockpit, Roof, RoofBack, CabinBack, Mirror, Sill, Turret);

/// What the game wants to find again: the back end of an exhaust, the front end of a gun.
RIBBON_ENUM(Outlet, None, Exhaust, Muzzle);

/// A rounded box, pipe, fin or pod along z, or, given a `path`, a bent bar. One that is off the centre line has a twin.
struct Solid {
    Landmark on = Landmark::Ground;
    Vec3 at{0};
    Vec3 size{0.1f}; ///< metres; of a bar, x is its thickness
    Vec3 turn{0};    ///< degrees
    float round = 0; ///< of its cross-section, 0 to 1
    /// From front to back: [share of the length, scale of the width, scale of the height, rise in heights].
    std::vector<Vec4> profile{{0, 1, 1, 0}, {1, 1, 1, 0}};
    std::vector<Vec3> path;
    Coat coat;
    std::optional<Coat> front; ///< of a mouth in that end
    std::optional<Coat> back;
    Outlet outlet = Outlet::None;
    int count = 1;
    Vec3 step{0};

    /// One copy, at the origin and unturned.
    Panels Build() const;
    void Describe(Fields& fields);
};

struct CarPart {
    std::vector<Decal> decals;
    std::vector<Solid> solids;

    /// "tail/rings" is the part "rings" of Art/CarParts/tail.
    static const CarPart& Named(const std::string& name);
    void Describe(Fields& fields) { fields("decals", decals)("solids", solids); }
};

} // namespace ribbon::art
