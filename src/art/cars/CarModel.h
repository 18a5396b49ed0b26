#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/graphics/MeshRenderer.h"

namespace ribbon::art {

/// One car at one transform level, ready to be drawn, with the places where things are attached to it. Its origin is on
/// the ground under its middle.
struct CarModel {
    /// Of every list of surfaces here, the one that takes the skin. It comes in white.
    static constexpr int kPaintSurface = 0;

    struct Wheel {
        Vec3 centre{0};
        Quat rotation = kNoRotation; ///< turns the face of the wheel outward
        Vec3 scale{1};
    };
    struct Exhaust {
        Vec3 position{0};
        Vec3 direction{0};
    };
    struct Turret {
        Vec3 pivot{0};
        Vec3 muzzle{0}; ///< from the pivot
        std::vector<Surface> surfaces;
    };

    std::vector<Surface> surfaces;
    Surface shadow;
    std::array<Wheel, 4> wheels; ///< front left, front right, rear left, rear right
    std::vector<Exhaust> exhausts;
    std::optional<Turret> turret;
    Vec3 roof{0};
    Bounds bounds;
};

/// The model of the car shape at a resource path, built on first use.
std::shared_ptr<const CarModel> LoadCarModel(const std::string& path, int level);

} // namespace ribbon::art
