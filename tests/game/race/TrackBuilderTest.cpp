#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/props/InCreaseSpeedRoadBox.h"
#include "game/race/props/ItemCoinMachine.h"
#include "game/race/track/TrackArt.h"
#include "game/race/track/TrackBuilder.h"
#include "game/race/track/TrackStudio.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

/// A small circuit of two laps with a jump on its back straight.
constexpr std::string_view kCircuit = R"({
  "theme": "City", "laps": 2, "width": 6, "grid": 40, "finish": -40,
  "pieces": [
    {"straight": 200, "with": [{"pad": 100, "offset": -2}, {"checkpoint": 150}, {"coin": 170, "offset": 1},
                               {"model": "Props/lapOne", "at": 60, "lap": 1}, {"model": "Props/finalLap", "at": 60, "lap": 2}]},
    {"bend": "right", "angle": 180, "radius": 80, "bank": 20},
    {"straight": 150, "rise": 6, "with": [{"checkpoint": 10, "respawn": "fixed_position"}]},
    {"ramp": 30, "angle": 8}, {"gap": 15, "drop": 2.1}, {"landing": 30, "angle": 6},
    {"straight": 75, "rise": -4.43},
    {"bend": "right", "angle": 180, "radius": 80, "with": [{"pad": 50}]},
    {"straight": 100}
  ]})";

class TrackBuilder : public EngineTest {
protected:
    TrackBuilder() {
        TrackFile file = TrackFile::FromJson(Json::Parse(kCircuit, "a test circuit", Json::Rules::Strict));
        file.path = "Tracks/Test/Circuit";
        art = std::make_shared<TrackArt>(std::move(file));
    }

    LevelMapControl& Build() { return BuildTrack(TestScene().Root(), *art); }

    std::vector<Node*> Tagged(const LevelMapControl& map, std::string_view tag) const {
        std::vector<Node*> nodes;
        for (Collider* collider : map.GetNode().FindAll<Collider>()) {
            Node& node = collider->GetNode();
            if (node.tag == tag && std::ranges::find(nodes, &node) == nodes.end()) nodes.push_back(&node);
        }
        return nodes;
    }

    std::shared_ptr<TrackArt> art;
};

TEST_F(TrackBuilder, EachUnbrokenStretchIsOnePieceAndTheLengthsAreTheRoads) {
    const LevelMapControl& map = Build();
    ASSERT_EQ(map.levelPieceDatas.size(), 2u) << "the gap parts the road";
    for (const LevelPieceData& piece : map.levelPieceDatas) EXPECT_EQ(piece.roadWith, 6);
    EXPECT_NEAR(map.lenghtMap, art->layout.Length(), 0.01f);
    EXPECT_NEAR(map.lenghtFinish, art->layout.Length() - 40, 0.1f);
    EXPECT_EQ(map.levelConfig.lapsNumber, 2);
    EXPECT_EQ(map.mapType, MapType::City_Building);
    EXPECT_EQ(map.levelConfig.environment, art->sky.environment);
}

TEST_F(TrackBuilder, WheelsFindTheRoadAndRailsStopCarsWithoutBeingWalls) {
    const LevelMapControl& map = Build();
    int roads = 0;
    int rails = 0;
    int land = 0;
    for (const Collider* collider : map.GetNode().FindAll<Collider>()) {
        const Shape& shape = collider->Settings().shape;
        if (std::holds_alternative<MeshShape>(shape)) {
            ++roads;
            EXPECT_EQ(collider->Tag(), RaceTag::Road);
            EXPECT_TRUE(collider->IsOn(MaskOf(RaceLayer::Road)));
        } else if (std::holds_alternative<RailShape>(shape)) {
            ++rails;
            EXPECT_EQ(collider->Tag(), "");
            EXPECT_TRUE(collider->IsOn(MaskOf(RaceLayer::Rail)));
            EXPECT_EQ(std::get<RailShape>(shape).size.x, kRailThickness);
            // The inner face of each rail stands just beyond the shoulder.
            const float across = std::abs(
                art->layout.At(map.GetCurrentLenght(collider->Center())).InverseTransformPoint(collider->Center()).x);
            EXPECT_NEAR(across - kRailThickness / 2, 6 + kShoulder, 0.3f);
        } else if (!collider->IsTrigger()) {
            ++land;
            EXPECT_TRUE(collider->IsOn(MaskOf(RaceLayer::OffRoad)))
                << "a car that falls lands on ground that is no road";
        }
    }
    EXPECT_EQ(roads, 2);
    EXPECT_EQ(land, 1);
    EXPECT_NEAR(float(rails), map.lenghtMap / 2, 10) << "a rail on each side for every four metres";
}

TEST_F(TrackBuilder, ABodyRestsOnTheBankedRoadAndTheRailTurnsItBack) {
    Build();
    const float banked = art->layout.PieceStart(1) + 120; // deep in the banked bend
    const SplineSample road = art->layout.At(banked);
    Node& block = TestScene().Root().AddChild("Block", road.TransformPoint({0, 2, 0}), road.Rotation());
    block.layer = RaceLayer::Car;
    block.Add<Collider>(ColliderSettings{.shape = BoxShape{{1.9f, 0.9f, 4.2f}}});
    RigidBody& body = block.Add<RigidBody>(BodySettings{.mass = 1200, .friction = 0.6f});
    RunFor(3);
    const Vec3 resting = road.InverseTransformPoint(block.Position());
    EXPECT_NEAR(resting.y, 0.45f, 0.1f) << "it neither sinks into the road nor hangs above it";

    // Flung across the road, it stops at the rail's face, well short of the deck's edge.
    body.SetVelocity(road.Right() * 25.f);
    RunFor(2);
    const Vec3 stopped = road.InverseTransformPoint(block.Position());
    EXPECT_LT(stopped.x, 6 + kShoulder) << "the rail stops it";
    EXPECT_GT(stopped.x, 6) << "it reached the rail";
    EXPECT_GT(stopped.y, 0) << "it is still on the road";
}

TEST_F(TrackBuilder, CheckpointsAreNumberedAlongTheRoadAndALapBeginsPastTheLine) {
    const LevelMapControl& map = Build();
    const std::vector<Node*> checkpoints = Tagged(map, RaceTag::Spawn);
    ASSERT_EQ(checkpoints.size(), 3u);
    std::map<std::string, std::pair<float, SpawnObjectType>> found;
    for (const Node* node : checkpoints) {
        found[node->name] = {map.GetCurrentLenght(node->Position()), node->Find<SpawnObject>()->spawnObjectType};
    }
    EXPECT_NEAR(found["Checkpoint_1"].first, 150, 0.1f);
    EXPECT_EQ(found["Checkpoint_1"].second, SpawnObjectType::every_where);
    EXPECT_EQ(found["Checkpoint_2"].second, SpawnObjectType::fixed_position);
    EXPECT_NEAR(found["Checkpoint_0"].first, map.lenghtFinish + 20, 0.1f);

    // The lap's own checkpoint is touched together with the line, where its trigger lies.
    const Node& lap = *map.GetNode().FindChild("Checkpoint_0");
    const Node& finish = *map.trsFinish;
    EXPECT_EQ(finish.tag, RaceTag::Finish);
    EXPECT_LT(glm::distance(lap.Find<Collider>()->Center(), finish.Find<Collider>()->Center()), 0.1f);
}

TEST_F(TrackBuilder, PadsAndTheCoinLieOnTheRoadWhereTheFileSays) {
    LevelMapControl& map = Build();
    ASSERT_EQ(map.inCreaseSpeedRoadBoxes.size(), 2u);
    const Node& pad = map.inCreaseSpeedRoadBoxes[0]->GetNode();
    EXPECT_EQ(pad.tag, RaceTag::SpeedPad);
    EXPECT_EQ(pad.layer, RaceLayer::Pickup);
    const SplineSample road = art->layout.At(100);
    EXPECT_LT(glm::distance(pad.Position(), road.TransformPoint({-2, 0, 0})), 0.1f) << "two metres left of the middle";
    EXPECT_TRUE(pad.Find<Collider>()->IsTrigger());

    ASSERT_TRUE(map.itemCoinMachine);
    const Node& coin = map.itemCoinMachine->GetNode();
    EXPECT_EQ(coin.tag, RaceTag::CoinMachine);
    EXPECT_GT(art->layout.At(170).InverseTransformPoint(coin.Position()).y, 1) << "it hovers at a car's height";
}

TEST_F(TrackBuilder, WhatBelongsToALapComesAndGoesWithIt) {
    LevelMapControl& map = Build();
    ASSERT_EQ(map.listObjLapOne.size(), 1u);
    ASSERT_EQ(map.listObjLapTwo.size(), 1u);
    map.Init();
    EXPECT_TRUE(map.listObjLapOne[0]->IsActive() && !map.listObjLapTwo[0]->IsActive());
    map.ActiveLap(2);
    EXPECT_TRUE(!map.listObjLapOne[0]->IsActive() && map.listObjLapTwo[0]->IsActive());
    EXPECT_NEAR(map.GetCurrentLenght(map.listObjLapTwo[0]->Position()), 60, 0.5f);
}

TEST_F(TrackBuilder, TheGridHasSixPlacesOnTheRoadBehindTheLine) {
    const LevelMapControl& map = Build();
    ASSERT_EQ(map.startPos.size(), 6u);
    std::set<std::pair<int, int>> places;
    for (const Node* slot : map.startPos) {
        const float along = map.GetCurrentLenght(slot->Position());
        const Vec3 local = art->layout.At(along).InverseTransformPoint(slot->Position());
        EXPECT_LE(along, 40.01f);
        EXPECT_LT(std::abs(local.x), 6 - 1) << "a whole car fits between the edges";
        EXPECT_NEAR(local.y, 0, 0.01f);
        EXPECT_GT(glm::dot(slot->Forward(), art->layout.At(along).forward), 0.999f);
        places.insert({int(std::round(along)), int(std::round(local.x))});
    }
    EXPECT_EQ(places.size(), 6u) << "no two cars on one place";
}

TEST_F(TrackBuilder, ASecondRaceOnATrackReusesItsMeshes) {
    const auto first = LoadTrackArt("Tracks/Test/Proving");
    EXPECT_EQ(LoadTrackArt("Tracks/Test/Proving"), first);
    const LevelMapControl& a = BuildTrack(TestScene().Root(), "Tracks/Test/Proving");
    const LevelMapControl& b = BuildTrack(TestScene().Root(), "Tracks/Test/Proving");
    const auto meshOf = [](const LevelMapControl& map) {
        return map.GetNode().FindAll<MeshRenderer>().front()->surfaces.front().mesh;
    };
    EXPECT_EQ(meshOf(a), meshOf(b));
}

TEST_F(TrackBuilder, TheArtOfATrackNoLongerRacedIsLetGo) {
    LevelMapControl& first = BuildTrack(TestScene().Root(), "Tracks/Test/Proving");
    const std::weak_ptr<const TrackArt> art = LoadTrackArt("Tracks/Test/Proving");
    first.GetNode().Destroy();
    LevelMapControl& restart = BuildTrack(TestScene().Root(), "Tracks/Test/Proving");
    Step();
    EXPECT_FALSE(art.expired()) << "a restart keeps it";
    restart.GetNode().Destroy();
    Step();
    EXPECT_TRUE(art.expired());
}

// A loop that comes out beside its entry twists its road, most over the top. The surface that the wheels meet must lie
// as the road does wherever they are across it. Where the road twists, its surface leans more the further it is from
// the middle, and faces as wide as the road that stood in for it leaned apart by 12 degrees: the wheels of the
// fastest cars rode a saw of faces over the top of such a loop until they sank through it.
TEST_F(TrackBuilder, TheWheelsMeetATwistedLoopAsTheRoadLiesAcrossItsWholeWidth) {
    TrackFile file = TrackFile::FromJson(Json::Parse(R"({
      "theme": "City", "width": 7, "grid": 40, "finish": -50,
      "pieces": [{"straight": 100}, {"loop": 25, "shift": "right", "across": 24}, {"straight": 100}]})",
                                                     "a test loop", Json::Rules::Strict));
    file.path = "Tracks/Test/Loop";
    art = std::make_shared<TrackArt>(std::move(file));
    Build();
    RunFor(0.1);

    const std::vector<RoadRow>& rows = art->layout.Rows();
    float steepest = 0; // degrees between a face and the road
    float furthest = 0; // metres between a face and the road
    int loopRows = 0;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        if (!rows[i].inLoop) continue;
        ++loopRows;
        const RoadRow& from = rows[i];
        const RoadRow& to = rows[i + 1];
        for (float across = -8; across <= 8; across += 0.5f) {
            // Halfway between two rows, the road's surface runs straight from the one to the other at each place
            // across, and straight across between the two rows' ways across.
            const Vec3 behind = from.position + from.Right() * across;
            const Vec3 ahead = to.position + to.Right() * across;
            const Vec3 up = Normalized(glm::cross(ahead - behind, from.Right() + to.Right()));
            const Vec3 on = (behind + ahead) / 2.f;
            const auto hit = Physics().Raycast(on + up, -up, 2, MaskOf(RaceLayer::Road));
            ASSERT_TRUE(hit) << "no road at " << from.distance << " m, " << across << " m across";
            steepest = std::max(steepest, Angle(hit->normal, up));
            furthest = std::max(furthest, std::abs(hit->distance - 1));
        }
    }
    EXPECT_GT(loopRows, 70);
    EXPECT_LT(steepest, 2) << "degrees that a face of the loop leans off the road";
    EXPECT_LT(furthest, 0.05f) << "metres that a face of the loop stands off the road";
}

/// A track that dresses its tunnel and its finish its own way, and names a landmark beside the road. The models
/// named have moving parts, so that each is found among the art's movers where it was placed.
constexpr std::string_view kDressed = R"({
  "theme": "City", "grid": 40, "finish": -260, "arch": "City/barrierPost",
  "pieces": [
    {"straight": 400, "with": [{"tunnel": [100, 300], "portal": "City/barrierPostKerbLeft", "above": ["City/refuseLorry"]}]},
    {"straight": 700, "with": [{"model": "City/towerRound", "at": 200, "offset": 30, "landmark": true}]}
  ]})";

class TrackDressing : public EngineTest {
protected:
    static std::shared_ptr<TrackArt> Art(std::string_view text) {
        TrackFile file = TrackFile::FromJson(Json::Parse(text, "a test track", Json::Rules::Strict));
        file.path = "Tracks/Test/Dressed";
        return std::make_shared<TrackArt>(std::move(file));
    }

    /// Metres along the straight road of each mover made of the model.
    static std::vector<float> PlacesOf(const TrackArt& art, const std::string& name) {
        std::vector<float> places;
        const auto model = art::LoadModel(name);
        for (const PlacedModel& placed : art.movers) {
            if (placed.model == model) places.push_back(placed.position.z); // the road runs straight along z
        }
        return places;
    }
};

TEST_F(TrackDressing, ATrackNamesItsOwnFinishArchAndTunnelDressing) {
    const auto art = Art(kDressed);
    EXPECT_THAT(PlacesOf(*art, "City/barrierPost"), testing::ElementsAre(testing::FloatNear(840, 1)));
    EXPECT_THAT(PlacesOf(*art, "City/barrierPostKerbLeft"), testing::ElementsAre(testing::FloatNear(100, 1)));
    const std::vector<float> roof = PlacesOf(*art, "City/refuseLorry");
    EXPECT_FALSE(roof.empty());
    for (const float at : roof) EXPECT_TRUE(at > 100 && at < 300) << at << " m is off the tunnel's roof";
}

/// A track of a kilometre whose grid, at 40 m, and line, 260 m from the end, stand under models of its own, with a
/// lorry (whose wheels turn, so that it is found among the movers) round each.
std::string DressedStart(std::string_view gridDressing, bool circuit = false) {
    const std::string road = circuit ? R"({"straight": 200}, {"bend": "right", "angle": 180, "radius": 80},
                                          {"straight": 200.5}, {"bend": "right", "angle": 180, "radius": 80})"
                                     : R"({"straight": 1100})";
    return fmt::format(
        R"({{"theme": "City", "grid": 40, "finish": {}, "laps": {}, "gantry": "City/barrierPostKerbRight",
                            "gridDressing": [{}], "finishDressing": [{{"model": "City/refuseLorry", "at": 100, "offset": -40}}],
                            "pieces": [{}]}})",
        circuit ? -40 : -260, circuit ? 2 : 1, gridDressing, road);
}

TEST_F(TrackDressing, ATrackNamesItsOwnGantryAndWhatStandsRoundItsGridAndLine) {
    const auto art = Art(DressedStart(R"({"model": "City/refuseLorry", "at": 30, "offset": 40})"));
    EXPECT_THAT(PlacesOf(*art, "City/barrierPostKerbRight"), testing::ElementsAre(testing::FloatNear(54, 1)))
        << "14 m beyond the front row";
    EXPECT_THAT(PlacesOf(*art, "City/refuseLorry"),
                testing::UnorderedElementsAre(testing::FloatNear(70, 1), testing::FloatNear(940, 1)));

    // On a circuit, what stands beyond the line stands round the start of the road.
    const auto circuit = Art(DressedStart(R"({"model": "City/refuseLorry", "at": 30, "offset": 40})", true));
    const float length = circuit->layout.Length();
    bool wrapped = false;
    for (const TrackThing& thing : circuit->things) wrapped |= thing.dressing && thing.at > 50 && thing.at < 70;
    EXPECT_TRUE(wrapped) << "the line's lorry is not 60 m past the start of a road of " << length << " m";
}

TEST_F(TrackDressing, WhatStandsRoundTheGridMustKeepOffTheRoad) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"model": "City/crane", "at": 30, "offset": 4})", "gridDressing[0]: stands on the road"},
        {R"({"model": "City/lamp", "at": 10, "offset": 20}, {"model": "City/crane", "at": 10, "offset": 21})",
         "gridDressing[1]: stands on the road or on what stands beside it"},
        {R"({"pad": 30})", "gridDressing[0]: may only be a model"},
    };
    for (const auto& [dressing, message] : cases) {
        try {
            Art(DressedStart(dressing));
            ADD_FAILURE() << dressing << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message)) << dressing;
        }
    }
}

TEST_F(TrackDressing, TheLandmarkViewLooksAtTheNamedLandmarkFromFarEnoughBack) {
    EXPECT_NEAR(TrackViewDistance("landmark", *Art(kDressed)), 600 - 30 * 4.5f, 0.01f) << "not the tunnel at 100 m";
    std::string unnamed(kDressed);
    unnamed.replace(unnamed.find(R"(, "landmark": true)"), 18, "");
    EXPECT_NEAR(TrackViewDistance("landmark", *Art(unnamed)), 50, 0.01f) << "the first tunnel, 50 m before it";
}

} // namespace
} // namespace ribbon
