#include "art/cars/GroundGlow.h"

#include "art/cars/Panels.h"
#include "engine/data/Resources.h"

namespace ribbon::art {
namespace {

/// A line round the car at which the patch has one colour.
struct Contour {
    float spread; ///< metres beyond the footprint
    float alpha;
    float white = 0; ///< how far the colour is washed out
};

/// A patch on the ground that fades by its vertex colours alone, which costs a software rasteriser far less than a
/// texture. `colorAt` is given the share of the way round it, from the nose.
Mesh BuildPatch(Vec2 footprint, Vec3 centre, std::initializer_list<Contour> contours,
                const std::function<Color(float)>& colorAt) {
    constexpr uint32_t kPoints = 24;
    Mesh mesh;
    for (const Contour& contour : contours) {
        const auto first = uint32_t(mesh.vertices.size());
        for (uint32_t i = 0; i < kPoints; ++i) {
            const float share = float(i) / kPoints;
            const Vec2 round(std::sin(share * 2 * kPi), std::cos(share * 2 * kPi));
            const Vec2 squarish = glm::sign(round) * glm::pow(glm::abs(round), Vec2(0.45f));
            const Vec2 point = squarish * glm::max(footprint / 2.f + contour.spread, 0.f);
            mesh.vertices.push_back({.position = centre + Vec3(point.x, 0, point.y),
                                     .color = Lerp(colorAt(share), Color{}, contour.white).WithAlpha(contour.alpha)});
            if (first == 0) continue;
            const uint32_t a = first + i;
            const uint32_t b = first + (i + 1) % kPoints;
            mesh.indices.insert(mesh.indices.end(), {a - kPoints, a, b, a - kPoints, b, b - kPoints});
        }
    }
    return mesh;
}

std::shared_ptr<const Material> PatchMaterial() {
    return Content().Cached<Material>("car ground patch", [] {
        return Material{.shading = Shading::Unlit, .blend = Blend::Alpha, .decal = true};
    });
}

struct NeonDescription {
    std::vector<Color> colors; ///< spaced evenly round the car, from the nose

    Color At(float share) const {
        const float place = share * float(colors.size());
        return Lerp(colors[size_t(place)], colors[(size_t(place) + 1) % colors.size()], glm::smoothstep(0.f, 1.f, glm::fract(place)));
    }

    void Describe(Fields& fields) { fields.Required("colors", colors).Check(!colors.empty(), "needs a colour"); }
};

} // namespace

Surface CarShadow(float tail, float nose, float halfWidth) {
    Mesh mesh = BuildPatch({halfWidth * 2, nose - tail}, {0, 0.02f, (nose + tail) / 2},
                           {{-3, 0.7f}, {-0.15f, 0.62f}, {0.1f, 0.25f}, {0.38f, 0}}, [](float) { return Color::Hex(0x05060f); });
    return {std::make_shared<const Mesh>(std::move(mesh)), PatchMaterial()};
}

Surface LoadNeon(const std::string& path) {
    const auto build = [&] {
        const auto neon = Content().Read(path).As<NeonDescription>();
        return BuildPatch({1.9f, 4.1f}, {0, 0.035f, 0}, {{-3, 0.9f, 0.7f}, {-0.15f, 0.95f, 0.55f}, {0.14f, 0.85f}, {0.42f, 0.33f}, {0.85f, 0}},
                          [&](float share) { return neon.At(share); });
    };
    return {Content().Cached<Mesh>(path, build), PatchMaterial()};
}

} // namespace ribbon::art
