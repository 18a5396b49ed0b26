/*
 * Checks how a track description becomes a road: the shape of each kind of piece, the rows laid
 * along it, where things are placed on it and the complaints about bad input. Tests feed a few
 * lines of JSON through TrackOf into a TrackFile and build a RoadLayout from that. They then
 * compare its rows, sampled points and piece bounds with values worked out by hand. A road starts
 * at the origin heading along +z, +y is up and +x lies to its right. Tests share no state, so they
 * can run in whatever order.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "game/race/track/RoadLayout.h"

namespace ribbon {
namespace {

// Doubled braces come out of fmt as single ones. The text in more is spliced in before "pieces",
// so it has to bring its own trailing comma, as in "width": 6, or the JSON does not parse.
TrackFile TrackOf(std::string_view pieces, std::string_view more = "") {
    const std::string text = fmt::format(R"({{"theme": "City", {} "pieces": {}}})", more, pieces);
    TrackFile track = TrackFile::FromJson(Json::Parse(text, "a test track", Json::Rules::Strict));
    track.path = "a test track";
    return track;
}

// Compares by straight distance, so the tolerance of 5 cm covers the three axes together. It
// prints the actual point because glm vectors are not shown by gtest in a readable way.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 0.05f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(TrackLayout, BendsTurnAboutTheirCentreToTheNamedSide) {
    const RoadLayout right(TrackOf(R"([{"straight": 100}, {"bend": "right", "angle": 90, "radius": 80}])"));
    // The bend starts at (0, 0, 100) and turns about (80, 0, 100), so a quarter turn ends 80 m
    // further along and 80 m to the right, heading along +x.
    ExpectNear(right.Rows().back().position, {80, 0, 180});
    ExpectNear(right.Rows().back().heading, {1, 0, 0});
    // A quarter of a circle of radius 80 is 40 pi, about 125.7 m. Chords between rows are slightly
    // shorter than the arc, which the tolerance allows for.
    EXPECT_NEAR(right.Length(), 100 + 40 * kPi, 0.2f) << "rows every two metres follow the arc closely";
    // At two metres a row, row 60 is about 120 m along, inside the bend that begins at 100 m.
    // Right bends have a positive sign.
    EXPECT_GT(right.Rows()[60].bend, 0);

    const RoadLayout left(TrackOf(R"([{"bend": "left", "angle": 180, "radius": 100}])"));
    // The centre is at (-100, 0, 0), so half a turn ends 200 m to the left, heading back the way
    // it came.
    ExpectNear(left.Rows().back().position, {-200, 0, 0});
    ExpectNear(left.Rows().back().heading, {0, 0, -1});
}

TEST(TrackLayout, HeightsEaseInAndOut) {
    const RoadLayout layout(TrackOf(R"([{"straight": 200, "crest": 6}, {"straight": 200, "rise": 10}])"));
    EXPECT_NEAR(layout.At(100).position.y, 6, 0.05f) << "a crest is highest at its middle";
    // The crest has to give back all its height by the end of its piece, or the rise after it
    // would not end at 10 m.
    EXPECT_NEAR(layout.At(layout.PieceStart(1)).position.y, 0, 0.05f);
    EXPECT_NEAR(layout.Rows().back().position.y, 10, 0.05f);
    EXPECT_NEAR(layout.Rows().back().forward.y, 0, 1e-3f) << "a rise ends level";
    // The rise averages 10 / 200 = 0.05. Being level at both ends, it must be steeper than that in
    // its middle, near 300 m.
    EXPECT_GT(layout.At(300).forward.y, 0.05f);
}

TEST(TrackLayout, AGapBreaksTheRoadAndCountsAsItsStraightLine) {
    const RoadLayout layout(TrackOf(R"([{"straight": 100}, {"ramp": 30, "angle": 8}, {"gap": 20, "drop": 2},
                                       {"landing": 30, "angle": 6}, {"straight": 50}])"));
    // The gap holds no rows, so the road falls into two runs of them. A segment's end is one past
    // its last row, hence the end - 1 below.
    ASSERT_EQ(layout.Segments().size(), 2u);
    const RoadRow& lip = layout.Rows()[layout.Segments()[0].end - 1];
    const RoadRow& far = layout.Rows()[layout.Segments()[1].first];
    EXPECT_NEAR(glm::degrees(std::asin(lip.forward.y)), 8, 0.2f) << "the ramp's lip is at its angle";
    EXPECT_NEAR(glm::degrees(std::asin(far.forward.y)), -6, 0.2f) << "the landing starts at its angle";
    EXPECT_NEAR(far.position.z - lip.position.z, 20, 1e-3f);
    EXPECT_NEAR(lip.position.y - far.position.y, 2, 1e-3f);
    // With 20 m across and 2 m down, the distance grows by the square root of 404, about 20.1 m,
    // so distances stay continuous over the gap although no row lies in it.
    EXPECT_NEAR(far.distance - lip.distance, glm::distance(lip.position, far.position), 1e-3f);
    EXPECT_NEAR(layout.PieceStart(3), far.distance, 1e-3f) << "the landing begins across the gap";
}

TEST(TrackLayout, BanksLeanIntoTheirBendsAndEaseBackToLevel) {
    const RoadLayout layout(TrackOf(R"([{"straight": 100}, {"bend": "right", "angle": 90, "radius": 100, "bank": 20},
                                       {"straight": 100}, {"bend": "left", "angle": 90, "radius": 100, "bank": 20},
                                       {"straight": 100}])"));
    // The lambda returns a copy of the row, since auto drops the reference. The reference named
    // banked below keeps its copy alive to the end of the test.
    const auto lean = [&](float distance) { return layout.Rows()[layout.RowAt(distance)]; };
    const float rightMiddle = (layout.PieceStart(1) + layout.PieceEnd(1)) / 2;
    const float leftMiddle = (layout.PieceStart(3) + layout.PieceEnd(3)) / 2;
    EXPECT_NEAR(lean(rightMiddle).bank, 20, 0.01f);
    const RoadRow& banked = lean(rightMiddle);
    // Up crossed with the heading points right. Leaning by 20 degrees tips the road's up vector
    // that way by sin 20, about 0.34.
    EXPECT_GT(glm::dot(banked.up, glm::cross(kUp, banked.heading)), 0.3f) << "a right bend leans down to the right";
    // The file gives 20 for both bends; the sign comes from the side to which the road turns.
    EXPECT_NEAR(lean(leftMiddle).bank, -20, 0.01f);
    EXPECT_NEAR(lean(10).bank, 0, 1e-3f);
    EXPECT_NEAR(lean(layout.Length() - 10).bank, 0, 1e-3f);
    for (size_t i = 1; i < layout.Rows().size(); ++i) {
        ASSERT_LT(std::abs(layout.Rows()[i].bank - layout.Rows()[i - 1].bank), 2.f) << "the lean never jumps";
    }
}

TEST(TrackLayout, ALoopComesOutBesideWhereItWentIn) {
    const RoadLayout layout(
        TrackOf(R"([{"straight": 50}, {"loop": 25, "shift": "left"}, {"straight": 50}])", R"("width": 6,)"));
    const RoadRow& entry = layout.Rows()[layout.RowAt(layout.PieceStart(1))];
    const RoadRow& exit = layout.Rows()[layout.RowAt(layout.PieceEnd(1))];
    // Twice the width of 6 plus 10 m makes 22 m, to the left and so along -x, which keeps the way
    // out clear of the way in.
    ExpectNear(exit.position - entry.position, {-(2 * 6 + 10), 0, 0});
    ExpectNear(exit.heading, entry.heading);
    const RoadRow& top = layout.Rows()[layout.RowAt((layout.PieceStart(1) + layout.PieceEnd(1)) / 2)];
    EXPECT_TRUE(top.inLoop);
    EXPECT_NEAR(top.position.y, 50, 0.5f);
    EXPECT_LT(top.up.y, -0.99f) << "at its top the road faces the ground";
    // The circle is 157.1 m round. Drifting 22 m aside on the way makes it slightly longer, about
    // 158.6 m if the drift were steady, so 3 m of slack is enough.
    EXPECT_NEAR(layout.PieceEnd(1) - layout.PieceStart(1), 2 * kPi * 25, 3) << "a loop is about as long as its circle";
    // Seen along its way aside, every row of it lies on the circle and faces its middle.
    const Vec3 middle = entry.position + kUp * 25.f;
    const Vec3 aside = glm::cross(kUp, entry.heading);
    for (const RoadRow& row : layout.Rows()) {
        if (!row.inLoop) continue;
        Vec3 out = row.position - middle;
        // Taking away the sideways part flattens the corkscrew to a plain circle, whose radius can
        // then be checked row by row.
        out -= aside * glm::dot(out, aside);
        ASSERT_NEAR(glm::length(out), 25, 0.01f) << "at " << row.distance << " m";
        ASSERT_GT(glm::dot(row.up, -Normalized(out)), 0.98f) << "at " << row.distance << " m";
    }
}

TEST(TrackLayout, ACircuitMustComeBackToItsStart) {
    // Two equal half turns cancel out, so the road closes exactly when back is 200. Other values
    // miss the start by their difference from 200: 200.5 by half a metre, 180 by 20 m. Naming laps
    // is what makes the track a circuit.
    const auto circuit = [](float back) {
        return TrackOf(fmt::format(R"([{{"straight": 200}}, {{"bend": "right", "angle": 180, "radius": 80}},
                                       {{"straight": {}}}, {{"bend": "right", "angle": 180, "radius": 80}}])",
                                   back),
                       R"("laps": 2,)");
    };
    const RoadLayout closed(circuit(200.5f));
    EXPECT_EQ(closed.Rows().front().position, closed.Rows().back().position) << "a small miss is spread over the road";
    try {
        RoadLayout open(circuit(180));
        FAIL() << "a circuit that misses its start by 20 m was accepted";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("ends 20.0 m away"));
    }
}

TEST(TrackLayout, ThingsArePlacedFromTheStartOrTheEndOfTheirPiece) {
    const RoadLayout layout(TrackOf(R"([{"straight": 100}, {"straight": 300}])"));
    // Piece 1 runs from 100 to 400 m. Positive places count from its start, so 40 gives 140;
    // negative ones count back from its end, so -50 gives 350.
    const auto thing = [&](std::string_view json) {
        return TrackThing::FromJson(Json::Parse(json, "a test thing", Json::Rules::Strict), layout.PieceStart(1),
                                    layout.PieceEnd(1));
    };
    EXPECT_NEAR(thing(R"({"pad": 40, "offset": -3})").at, 140, 1e-3f);
    EXPECT_NEAR(thing(R"({"pad": 40, "offset": -3})").offset, -3, 1e-3f);
    EXPECT_NEAR(thing(R"({"checkpoint": -50})").at, 350, 1e-3f);
    const TrackThing tunnel = thing(R"({"tunnel": [20, -20]})");
    EXPECT_NEAR(tunnel.at, 120, 1e-3f);
    EXPECT_NEAR(tunnel.to, 380, 1e-3f);
    EXPECT_EQ(thing(R"({"checkpoint": 0, "respawn": "fixed_position"})").respawn, SpawnObjectType::fixed_position);
    EXPECT_EQ(thing(R"({"boxes": 20})").count, 4) << "a row of four item boxes unless it says";
    EXPECT_EQ(thing(R"({"boxes": 20, "count": 3})").count, 3);
}

TEST(TrackLayout, MistakesInAFileNameTheirPlace) {
    // Each pair is the pieces of a track and words that the complaint must contain. The words name
    // the wrong member or the rule broken, so that whoever wrote the file can find the mistake.
    const std::pair<std::string_view, std::string_view> mistakes[] = {
        {R"([{"stright": 100}])", "names no kind of piece"},
        {R"([{"bend": "left", "angle": 90, "radius": 80, "bank": 20, "rsie": 3}])", "rsie"},
        {R"([{"bend": "up", "angle": 90, "radius": 80}])", "\"left\" or \"right\""},
        {R"([{"bend": "left", "angle": 90, "radius": 5}])", "radius"},
        {R"([{"straight": 100, "with": [{"pda": 3}]}])", "names nothing to place"},
        {R"([{"straight": 100, "with": [{"boxes": 50, "count": 9}]}])", "count"},
        {R"([{"gap": 10}, {"straight": 100}])", "cannot begin with a gap"},
        {R"([])", "must not be empty"},
    };
    for (const auto& [pieces, complaint] : mistakes) {
        try {
            const TrackFile track = TrackOf(pieces);
            const RoadLayout layout(track);
            // Things are kept as JSON in the piece and read only when they are placed, so mistakes
            // in them show up here and not in the parse. An empty list of pieces has to be refused
            // before this line, because front needs an element.
            for (const Json& thing : track.pieces.front().with) TrackThing::FromJson(thing, 0, 100);
            // A failure that does not end the test, so the remaining mistakes are still tried.
            ADD_FAILURE() << pieces << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(complaint)) << pieces;
        }
    }
}

} // namespace
} // namespace ribbon
