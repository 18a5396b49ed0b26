#include "art/cars/GroundGlow.h"

#include <fmt/format.h>

#include "art/cars/Panels.h"
#include "engine/data/Resources.h"

namespace ribbon::art {
namespace {

/// Points round each contour of a patch: finely near, more coarsely where it spans fewer pixels than the bounds
/// beside them. A soft patch shows no corners, so it does with few points sooner than a solid would.
constexpr uint32_t kPoints = 24;
constexpr uint32_t kCoarsePoints = 12;
constexpr float kCoarseBelow = 160; ///< pixels across
constexpr uint32_t kCoarsestPoints = 8;
constexpr float kCoarsestBelow = 64;

/// A line round the car at which the patch has one colour.
struct Contour {
    float spread; ///< metres beyond the footprint
    float alpha;
    float white = 0; ///< how far the colour is washed out
};

/// A patch on the ground that fades by its vertex colours alone, which costs a software rasteriser far less than a
/// texture. `colorAt` is given the share of the way round it, from the nose.
Mesh BuildPatch(Vec2 footprint, Vec3 centre, std::initializer_list<Contour> contours,
                const std::function<Color(float)>& colorAt, uint32_t points) {
    Mesh mesh;
    for (const Contour& contour : contours) {
        const auto first = uint32_t(mesh.vertices.size());
        for (uint32_t i = 0; i < points; ++i) {
            const float share = float(i) / float(points);
            const Vec2 round(std::sin(share * 2 * kPi), std::cos(share * 2 * kPi));
            const Vec2 squarish = glm::sign(round) * glm::pow(glm::abs(round), Vec2(0.45f));
            const Vec2 point = squarish * glm::max(footprint / 2.f + contour.spread, 0.f);
            mesh.vertices.push_back({.position = centre + Vec3(point.x, 0, point.y),
                                     .color = Lerp(colorAt(share), Color{}, contour.white).WithAlpha(contour.alpha)});
            if (first == 0) continue;
            const uint32_t a = first + i;
            const uint32_t b = first + (i + 1) % points;
            mesh.indices.insert(mesh.indices.end(), {a - points, a, b, a - points, b, b - points});
        }
    }
    return mesh;
}

/// The patch that `build` makes with so many points round it, finely and coarsely.
Surface PatchSurface(const std::function<std::shared_ptr<const Mesh>(uint32_t points)>& build) {
    return {.mesh = build(kPoints),
            .material = Content().Cached<Material>(
                "car ground patch",
                [] { return Material{.shading = Shading::Unlit, .blend = Blend::Alpha, .decal = true}; }),
            .coarse = build(kCoarsePoints),
            .coarseBelow = kCoarseBelow,
            .coarsest = build(kCoarsestPoints),
            .coarsestBelow = kCoarsestBelow};
}

struct NeonDescription {
    std::vector<Color> colors; ///< spaced evenly round the car, from the nose

    Color At(float share) const {
        const float place = share * float(colors.size());
        return Lerp(colors[size_t(place)], colors[(size_t(place) + 1) % colors.size()],
                    glm::smoothstep(0.f, 1.f, glm::fract(place)));
    }

    void Describe(Fields& fields) { fields.Required("colors", colors).Check(!colors.empty(), "needs a colour"); }
};

} // namespace

Surface CarShadow(float tail, float nose, float halfWidth) {
    return PatchSurface([&](uint32_t points) {
        return std::make_shared<const Mesh>(BuildPatch(
            {halfWidth * 2, nose - tail}, {0, 0.02f, (nose + tail) / 2},
            {{-3, 0.7f}, {-0.15f, 0.62f}, {0.1f, 0.25f}, {0.38f, 0}}, [](float) { return Color::Hex(0x05060f); },
            points));
    });
}

Surface LoadNeon(const std::string& path) {
    const auto neon = Content().Read(path).As<NeonDescription>();
    return PatchSurface([&](uint32_t points) {
        return Content().Cached<Mesh>(fmt::format("{} {}", path, points), [&] {
            return BuildPatch(
                {1.9f, 4.1f}, {0, 0.035f, 0},
                {{-3, 0.9f, 0.7f}, {-0.15f, 0.95f, 0.55f}, {0.14f, 0.85f}, {0.42f, 0.33f}, {0.85f, 0}},
                [&](float share) { return neon.At(share); }, points);
        });
    });
}

} // namespace ribbon::art
