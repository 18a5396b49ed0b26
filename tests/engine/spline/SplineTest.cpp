/*
 * Checks splines at three levels: the curve itself, a follower that travels along it in a scene,
 * and the tools that create or reshape its points. Positions along a curve are given as a percent
 * from 0 to 1 that counts length, not points. Near compares places to within a centimetre and
 * prints the actual one on failure. The tools work on the spline passed to them, so several tests
 * chain calls and check the combined result.
 */
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineTools.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
    if (glm::distance(actual, expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Spline, ProjectsEvenlyAllTheWayRoundALoop) {
    std::vector<SplinePoint> points;
    // 80 steps of 4.5 degrees make one full circle of radius 25, with up pointing at its centre.
    // The centre shifts 0.3 m a step, so the end lies 24 m beside the start and the two do not
    // overlap.
    for (int i = 0; i <= 80; ++i) {
        const Vec3 up = AngleAxis(-4.5f * float(i), kRight) * kUp;
        points.push_back({Vec3(0.3f * float(i), 25, 0) - up * 25.f, up});
    }
    const Spline loop(points, 1);
    for (double percent = 0.02; percent < 0.98; percent += 0.003) {
        // Goes 6 m aside and 1 m up in the sample's own frame, then projects back. The place found
        // may be at most 2 cm along the curve from where it began.
        const SplineSample found = loop.Project(loop.Evaluate(percent).TransformPoint({6, 1, 0}));
        ASSERT_NEAR(loop.CalculateLength(found.percent, percent), 0, 0.02) << percent;
    }
    EXPECT_LT(loop.Evaluate(0.5).up.y, -0.99f);
    // A point 3 m past the end is held to exactly 1.
    EXPECT_EQ(loop.Project(loop.Evaluate(1).TransformPoint({0, 0, 3})).percent, 1);
}

// A road kilometres long that winds back beside itself: what is nearest often lies far along it, beyond whole runs of
// steps that a projection passes by.
TEST(Spline, ProjectsOntoTheNearestPartOfALongLineThatWindsBackBesideItself) {
    std::vector<SplinePoint> points;
    for (int lane = 0; lane < 6; ++lane) {
        for (int i = 0; i <= 40; ++i) {
            const float along = lane % 2 == 0 ? 10.f * float(i) : 400 - 10.f * float(i);
            // Lanes run to and fro, 30 m apart, and each bends sideways by up to 16 m. The end of
            // one therefore lies only 14 m from the start of the next, and the nearest lane
            // changes along the way.
            points.push_back({{along, 0, 30.f * float(lane) + 0.01f * float(i * i)}});
        }
    }
    const Spline road(points);
    // The brute-force answer that Project is measured against.
    std::vector<Vec3> walk; // a place every 40 cm
    for (double percent = 0; percent <= 1; percent += 0.4 / road.Length())
        walk.push_back(road.Evaluate(percent).position);
    for (float x = -10; x < 410; x += 41) {
        for (float z = -10; z < 190; z += 3.7f) {
            // The height of 1.5 m also keeps the coarse walk accurate: the true nearest place is
            // at most 0.2 m from a sampled one, which lengthens a distance of 1.5 m by about 13
            // mm, well inside the tolerance of 0.1.
            const Vec3 position(x, 1.5f, z);
            float nearest = kInfinity;
            for (const Vec3 place : walk) nearest = std::min(nearest, glm::distance(place, position));
            ASSERT_NEAR(glm::distance(road.Project(position).position, position), nearest, 0.1f) << x << ", " << z;
        }
    }
}

TEST(Spline, TravelsByDistanceHoweverItsPointsAreSpaced) {
    const Spline line({{{0, 0, 0}}, {{0, 0, 30}}, {{0, 0, 100}}});
    // The line is 100 m long, so 0.1 is 10 m and 40 more give 50, although the points divide it
    // into 30 and 70. Going past the end stops at 1, and a negative distance changes nothing.
    EXPECT_TRUE(Near(line.Evaluate(line.Travel(0.1, 40)).position, {0, 0, 50}));
    EXPECT_EQ(line.Travel(0.9, 40), 1);
    EXPECT_EQ(line.Travel(0.3, -5), 0.3);
}

using SplineInScene = EngineTest;

TEST_F(SplineInScene, AFollowerArrivesOnceAtEitherEnd) {
    auto& follower = TestScene().Add<SplineFollower>("Follower", Spline({{{0, 0, 0}}, {{0, 0, 10}}}));
    follower.offset = {2, 0};
    std::string arrivals;
    follower.onEndReached.Connect(follower, [&] { arrivals += "end "; });
    follower.onBeginningReached.Connect(follower, [&] { arrivals += "beginning"; });
    // Longer than the follower needs for its 10 m, so it also spends time standing at the end,
    // where a repeated signal would add a second word to arrivals.
    RunFor(1.5);
    EXPECT_TRUE(Near(follower.GetNode().Position(), {2, 0, 10}));
    follower.direction = -1;
    RunFor(1.5);
    EXPECT_EQ(arrivals, "end beginning");
    EXPECT_TRUE(Near(follower.GetNode().Forward(), -kForward));
}

TEST_F(SplineInScene, MarkersGivePointsAndTheSurfaceGivesNormals) {
    Node& markers = TestScene().Root().AddChild("Markers");
    Node& first = markers.AddChild("A");
    Node& second = markers.AddChild("B", {0, 0, 9});
    // Finds a surface only where z is below 5: marker A at 0 gets a normal, while B at 9 gets none
    // and its point is left with a zero normal.
    const auto probe = [](Vec3 origin, Vec3) { return origin.z < 5 ? std::optional(kRight) : std::nullopt; };
    Spline spline;
    SplineTools::CreateSpline(spline, markers, probe);
    EXPECT_EQ(spline.Points()[0].normal, kRight);
    EXPECT_EQ(spline.Points()[1].normal, Vec3(0));

    first.SetPosition({1, 0, 0});
    second.SetPosition({0, 0, 2});
    // An inactive marker no longer moves its point, which stays at z = 9. Its normal still comes
    // from the marker's new place at z = 2, since the probe finds nothing at 9.
    second.SetActive(false);
    SplineTools::CreateAndUpdate(spline, markers, probe);
    SplineTools::ChangeNormal(spline, markers, probe);
    EXPECT_EQ(spline.Points()[0].position, Vec3(1, 0, 0));
    EXPECT_EQ(spline.Points()[1].position, Vec3(0, 0, 9));
    EXPECT_EQ(spline.Points()[1].normal, kRight);
}

TEST(SplineTools, RingsLieAboutTheirCentres) {
    Spline spline;
    SplineTools::CreateCircleWithGap3D(spline, {}, Vec3(0));
    // The heights checked fit 2 sin(5i degrees): 2 at point 18 and 0.174 at point 35. That last
    // point lies at 330 degrees on a radius of 5, which gives x = 4.33 and z = -2.5.
    EXPECT_NEAR(spline.Points()[18].position.y, 2, 1e-4);
    EXPECT_TRUE(Near(spline.Points().back().position, {4.33f, 0.174f, -2.5f}));
    SplineTools::CreateCustomStartCircle(spline, {4, 5}, {1, 2, 3});
    // Five metres along the normal leads to the centre, so the normals point inward at unit
    // length.
    EXPECT_TRUE(Near(spline.Points()[1].position + spline.Points()[1].normal * 5.f, {1, 2, 3}));
    SplineTools::CreateDoubleCircle(spline, {4, 5}, Vec3(0), {10, 3, 0});
    EXPECT_TRUE(Near(spline.Points()[4].position, {15, 3, 0}));
}

TEST(SplineTools, TidyingChangesOnlyWhatItNames) {
    Spline spline({{{3, 1, 2}, kRight}, {{3, 5, 2}, kForward}, {{3, 1, 2}, kUp}});
    // Moving the first point to the origin puts the middle one at (0, 4, 0), and relaxing takes it
    // halfway to its neighbours' mean, to y = 2. Its normal becomes the unit mean of right and up.
    // Reversing leaves the middle in place and swaps the ends.
    SplineTools::ResetPoint(spline);
    SplineTools::RelaxSpline(spline);
    SplineTools::SmoothNormals(spline, 1, 1, 1);
    SplineTools::ReversePoints(spline);
    EXPECT_TRUE(Near(spline.Points()[1].position, {0, 2, 0}));
    EXPECT_TRUE(Near(spline.Points()[1].normal, {0.707f, 0.707f, 0}));
    EXPECT_EQ(spline.Points()[0].normal, kUp);
}

TEST(SplineTools, SmoothingKeepsToItsRangeAndStrength) {
    // Four points on a line 1, 1 and 3 m apart, their normals turning from up to right and back.
    const Spline fixture({{{0, 0, 0}, kUp}, {{0, 0, 1}, kRight}, {{0, 0, 2}, kUp}, {{0, 0, 5}, kRight}});
    struct Case {
        const char* what;
        int start, end;
        float strength;
        std::array<Vec3, 4> want;
    };
    // A full strength replaces a normal with its neighbours' direction. Half strength gives the
    // plain mean of old and new, which is not brought back to unit length.
    const Case cases[] = {
        {"no strength changes nothing", 0, -1, 0, {kUp, kRight, kUp, kRight}},
        {"a range of one point", 1, 1, 1, {kUp, kUp, kUp, kRight}},
        {"the end before the start is raised to it", 2, 0, 1, {kUp, kRight, kRight, kRight}},
        {"a strength beyond one is one, and the end point has one neighbour", 3, 9, 5, {kUp, kRight, kUp, kUp}},
        {"halfway", 1, 1, 0.5f, {kUp, (kRight + kUp) / 2.f, kUp, kRight}},
    };
    for (const Case& c : cases) {
        Spline spline = fixture;
        SplineTools::SmoothNormals(spline, c.start, c.end, c.strength);
        for (size_t i = 0; i < c.want.size(); ++i)
            EXPECT_TRUE(Near(spline.Points()[i].normal, c.want[i])) << c.what << ", point " << i;
    }

    Spline two({{{0, 0, 0}, kUp}, {{0, 0, 1}, kRight}});
    SplineTools::SmoothNormals(two, 0, -1, 1);
    EXPECT_EQ(two.Points()[0].normal, kUp) << "two points are left alone";
}

TEST(SplineTools, RelaxingAStraightLineAndRingsOfTooFewPoints) {
    Spline line({{{0, 0, 0}}, {{0, 0, 1}}, {{0, 0, 2}}});
    SplineTools::RelaxSpline(line);
    EXPECT_EQ(line.Points()[1].position, Vec3(0, 0, 1));
    SplineTools::RelaxNormal(line);
    EXPECT_EQ(line.Points()[1].normal, kForward);
    EXPECT_EQ(line.Points()[0].normal, kUp) << "the ends keep theirs";

    Spline ring;
    SplineTools::CreateCircleWithGap3D(ring, {}, Vec3(0));
    ASSERT_EQ(ring.Points().size(), 36u);
    EXPECT_EQ(ring.Points()[0].position.y, 0);
    // 330 degrees over 35 steps.
    const Vec3 second = ring.Points()[1].position;
    EXPECT_NEAR(glm::degrees(std::atan2(second.z, second.x)), 330.f / 35, 1e-3);
    // One point leaves no step over which to spread the 330 degrees.
    EXPECT_THROW(SplineTools::CreateCircleWithGap3D(ring, {1, 5}, Vec3(0)), std::invalid_argument);
    SplineTools::CreateDoubleCircle(ring, {4, 5}, Vec3(0), {10, 0, 0});
    ASSERT_EQ(ring.Points().size(), 8u);
    EXPECT_TRUE(Near(ring.Points()[4].position, {15, 0, 0}));
}

} // namespace
} // namespace ribbon
