#include "render/SkyShapes.h"

#include <gtest/gtest.h>

#include "engine/graphics/Stage.h"
#include "render/View.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

using render::SkyOrnaments;

/// A sky with some of everything that it may hold.
Environment FullSky() {
    Environment sky;
    sky.stars = 300;
    sky.aurora.strength = 0.8f;
    sky.disc.radius = 6;
    sky.disc.craters = true;
    sky.clouds.count = 40;
    return sky;
}

TEST(SkyShapes, OrnamentsComeInPiecesThatHoldEveryTriangleOnceInOrderAndLieWithinTheirReach) {
    for (const Environment& environment : {Environment{}, FullSky()}) {
        const SkyOrnaments sky = render::BuildSkyOrnaments(environment);
        int next = 0;
        for (const SkyOrnaments::Piece& piece : sky.pieces) {
            EXPECT_EQ(piece.firstIndex, next);
            next += piece.indexCount;
            EXPECT_NEAR(glm::length(piece.direction), 1, 1e-5f);
            for (int i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i) {
                const Vec3 corner = glm::normalize(sky.mesh.vertices[sky.mesh.indices[i]].position);
                EXPECT_LE(glm::distance(corner, piece.direction), piece.reach + 1e-5f);
            }
        }
        EXPECT_EQ(next, static_cast<int>(sky.mesh.indices.size()));
    }
    // A cloud bank spans some 14 degrees, so most pieces are small enough for a view to leave them out.
    const SkyOrnaments sky = render::BuildSkyOrnaments(FullSky());
    EXPECT_GT(std::ranges::count_if(sky.pieces, [](const auto& piece) { return piece.reach < 0.5f; }), 40);

    // So are the stars, which fall into patches all over the sky.
    Environment starry;
    starry.stars = 1000;
    const SkyOrnaments stars = render::BuildSkyOrnaments(starry);
    EXPECT_GT(stars.pieces.size(), 40u);
    EXPECT_TRUE(std::ranges::all_of(stars.pieces, [](const auto& piece) { return piece.reach < 0.5f; }));
}

class SkyView : public EngineTest {};

TEST_F(SkyView, SeesTheDirectionsWithinItsSidesHoweverNearOrFarItsPlanes) {
    Stage& stage = TestScene().Add<Stage>("Stage");
    Camera& camera = stage.GetNode().AddChild("Camera").Add<Camera>();
    camera.fieldOfView = 90;
    camera.farClip = 0.5f; // nearer than the ball that stands for a direction
    const render::View view(camera, 100, 100);
    struct Case {
        float degrees; ///< to the right of straight ahead
        float reach;
        bool seen;
    };
    for (const Case& test : {Case{0, 0, true}, Case{40, 0, true}, Case{50, 0, false}, Case{50, 0.2f, true},
                             Case{180, 0.1f, false}, Case{180, 1.5f, true}}) {
        SCOPED_TRACE(test.degrees);
        const Vec3 direction = AngleAxis(test.degrees, kUp) * kForward;
        EXPECT_EQ(view.SeesDirection(direction, test.reach), test.seen);
    }
}

} // namespace
} // namespace ribbon
