#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

// The land under a track is one box kilometres wide, a little below the road: a wheel's ray that missed it, or met it
// metres too high, would find the land before the road, or nothing, and the car would think that it had left the road.
TEST_F(EngineTest, ARayMeetsAHugeBoxWhereItsFaceIs) {
    constexpr float kTop = -0.3f;
    for (const Vec3 size : {Vec3(8000, 2, 8000), Vec3(300, 2, 300)}) {
        Node& land = TestScene().Root().AddChild("Land", {100, kTop - size.y / 2, 300});
        land.Add<Collider>(ColliderSettings{.shape = BoxShape{size}});
        Step();
        Random random(7);
        float worst = 0;
        for (int ray = 0; ray < 2000; ++ray) {
            const float reach = size.x / 2 - 10;
            const Vec3 from(100 + random.Range(-reach, reach), random.Range(0.5f, 15.f),
                            300 + random.Range(-reach, reach));
            const auto hit = Physics().Raycast(from, {0, -1, 0}, 50);
            ASSERT_TRUE(hit) << "a box " << size.x << " m wide, from " << from.x << ", " << from.z;
            worst = std::max(worst, std::abs(hit->point.y - kTop));
            ASSERT_LT(glm::distance(hit->normal, kUp), 1e-4f);
        }
        EXPECT_LT(worst, 0.01f) << "a box " << size.x << " m wide";
        land.Destroy();
        Step();
    }
}

TEST_F(EngineTest, ARayMeetsATurnedBoxOnTheFaceTowardItAndMissesPastIt) {
    // A rail of 2 by 1 by 20 metres, turned 30 degrees about the vertical.
    const Quat turn = AngleAxis(30, kUp);
    Node& rail = TestScene().Root().AddChild("Rail", {0, 0.5f, 0}, turn);
    rail.Add<Collider>(ColliderSettings{.shape = BoxShape{{2, 1, 20}}});
    Step();
    const Vec3 across = turn * kRight;
    const auto hit = Physics().Raycast(across * -10.f + Vec3(0, 0.5f, 0), across, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9, 1e-3f);
    EXPECT_LT(glm::distance(hit->normal, -across), 1e-4f);
    EXPECT_FALSE(Physics().Raycast(across * -10.f + Vec3(0, 0.5f, 0), across, 8)) << "short of it";
    EXPECT_FALSE(Physics().Raycast(across * -10.f + Vec3(0, 1.2f, 0), across, 20)) << "over it";
}

} // namespace
} // namespace ribbon
