// What the cars, the laps and the respawns demand of every track file, checked on the tracks as they are built.

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "engine/data/Resources.h"
#include "engine/physics/Collider.h"
#include "game/data/DataLevelManager.h"
#include "game/data/MapConfig.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/car/RoadFrame.h"
#include "game/race/props/SpawnObject.h"
#include "game/race/track/TrackArt.h"
#include "game/race/track/TrackBuilder.h"
#include "proving/Sweep.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

constexpr float kSteering = 15;    ///< metres ahead of a car that its steering aims
constexpr float kRespawnBack = 12; ///< metres that a blocked respawn may move back
constexpr float kCarHalfLength = 2.1f;
constexpr float kFinishHalfDepth = 2;
constexpr float kRunUp = 150;      ///< metres in which a wrecked car regains its speed before a jump or loop
constexpr float kHazardRunUp = 80; ///< metres before a hazard within which no wrecked car comes back

std::vector<std::string> TrackFiles() {
    std::vector<std::string> paths;
    for (const auto& world : std::filesystem::directory_iterator(Content().Folder() + "/Tracks")) {
        for (const std::string& path : Content().List("Tracks/" + world.path().filename().string()))
            paths.push_back(path);
    }
    std::ranges::sort(paths);
    return paths;
}

std::set<std::string> CampaignTracks() {
    std::set<std::string> paths;
    for (const std::string& file : Content().List("Data/Map/MapData")) {
        for (const std::string& track : Content().Read(file).As<MapData>().listMap) paths.insert(track);
    }
    return paths;
}

float Pitch(const RoadRow& row) {
    return glm::degrees(std::asin(std::clamp(row.forward.y, -1.f, 1.f)));
}

class TrackContent : public EngineTest {
protected:
    struct Track {
        std::string path;
        std::shared_ptr<const TrackArt> art;
        LevelMapControl* map;

        const RoadLayout& Layout() const { return art->layout; }
        float Length() const { return art->layout.Length(); }
        bool Closed() const { return art->file.laps > 1; }
        /// Of a point of the road, by the track model's own measure.
        float DistanceOf(Vec3 position) const { return map->GetCurrentLenght(position); }
        /// Metres from the finish line to a distance, in the order in which a lap passes them: on a circuit from 0
        /// just after the line to a lap's length just before it; on a one-lap track below zero before it.
        float PastFinish(float distance) const {
            const float past = distance - map->lenghtFinish;
            return Closed() ? std::fmod(past + Length(), Length()) : past;
        }
        /// How far `a` lies ahead of `b` along the road, the shorter way round a circuit.
        float Ahead(float a, float b) const {
            float ahead = a - b;
            if (Closed() && ahead > Length() / 2) ahead -= Length();
            if (Closed() && ahead < -Length() / 2) ahead += Length();
            return ahead;
        }
    };

    void SetUp() override {
        for (const std::string& path : TrackFiles()) {
            const auto art = LoadTrackArt(path);
            tracks.push_back({path, art, &BuildTrack(TestScene().Root(), *art)});
        }
        ASSERT_FALSE(tracks.empty());
    }

    std::vector<Track> tracks;
};

TEST_F(TrackContent, EveryTrackKeepsToTheShapesThatCarsDriveSafely) {
    for (const Track& track : tracks) {
        const TrackFile& file = track.art->file;
        EXPECT_TRUE(file.width >= 5 && file.width <= 8) << track.path << ": the road's half-width must be 5 to 8 m";
        for (const TrackPiece& piece : file.pieces) {
            const std::string kind = NameOf(piece.kind);
            EXPECT_TRUE(piece.kind != PieceKind::bend || piece.radius >= 80)
                << track.path << ": a bend tighter than 80 m";
            EXPECT_LE(std::abs(piece.bank), 30) << track.path << ": a bank steeper than 30 degrees";
            EXPECT_TRUE(piece.kind != PieceKind::ramp || piece.angle <= 8)
                << track.path << ": a ramp steeper than 8 degrees";
            EXPECT_TRUE(piece.kind != PieceKind::gap || piece.length <= 25) << track.path << ": a gap wider than 25 m";
            if (piece.kind == PieceKind::loop) {
                EXPECT_TRUE(piece.radius >= 20 && piece.radius <= 30)
                    << track.path << ": a loop's radius must be 20 to 30 m";
                const float across = piece.across > 0 ? piece.across : 2 * file.width + 10;
                EXPECT_GE(across, 2 * (file.width + kShoulder + kRailThickness))
                    << track.path << ": a loop's sides touch";
            }
        }
        const std::vector<RoadRow>& rows = track.Layout().Rows();
        for (const RoadSegment& segment : track.Layout().Segments()) {
            for (int i = segment.first; i < segment.end; ++i) {
                ASSERT_GE(rows[i].position.y, -0.01f)
                    << track.path << ": the road sinks below the land at " << rows[i].distance;
                if (i == segment.first || i + 1 == segment.end || rows[i].inLoop) continue;
                const PieceKind kind = file.pieces[rows[i].piece].kind;
                if (kind == PieceKind::ramp || kind == PieceKind::landing) continue;
                // Over a crest a car goes light; a radius of 250 m holds it down at top speed.
                const float bending = glm::radians(Pitch(rows[i - 1]) - Pitch(rows[i + 1]));
                const float run = rows[i + 1].distance - rows[i - 1].distance;
                ASSERT_LT(bending * 250, run * 1.05f)
                    << track.path << ": a crest tighter than 250 m at " << rows[i].distance;
            }
        }
    }
}

TEST_F(TrackContent, PiecesMeetOnStraightsSoTheSteeringTargetStaysOnTheRoad) {
    for (const Track& track : tracks) {
        const auto& pieces = track.map->levelPieceDatas;
        float start = 0;
        for (int i = 0; i < std::ssize(pieces); ++i) {
            if (i > 0) start += glm::distance(pieces[i - 1].GetEndPos(), pieces[i].GetStartPos());
            const float length = pieces[i].GetLenght();
            const bool last = i + 1 == std::ssize(pieces);
            for (float along = std::max(0.f, length - kSteering); along <= length; along += 1) {
                const Vec3 target = track.map->GetPosWithNextDistance(i, along / length, kSteering, Vec3(0)).position;
                float ahead = start + along + kSteering;
                if (last && !track.Closed()) {
                    // Past the end of the road the target runs straight on; so must the road before it.
                    const SplineSample end = pieces[i].GetEndSample();
                    const Vec3 back = track.Layout().At(start + length - kSteering).forward;
                    ASSERT_GT(glm::dot(back, end.forward), std::cos(glm::radians(0.5f)))
                        << track.path << ": the road ends in a bend";
                    continue;
                }
                if (ahead > track.Length()) ahead -= track.Length();
                const Vec3 road = track.Layout().At(ahead).position;
                ASSERT_LT(glm::distance(Vec2(target.x, target.z), Vec2(road.x, road.z)), 0.5f)
                    << track.path << ": piece " << i << " does not end on a straight; at " << start + along
                    << " m the steering target leaves the road";
            }
            start += length;
        }
    }
}

TEST_F(TrackContent, SideRailsAreNeverWalls) {
    for (const Track& track : tracks) {
        int rails = 0;
        for (const Collider* collider : track.map->GetNode().FindAll<Collider>()) {
            if (!std::holds_alternative<RailShape>(collider->Settings().shape)) continue;
            ++rails;
            ASSERT_NE(collider->Tag(), RaceTag::Wall) << track.path << ": a shield would smash the rails";
            ASSERT_NE(collider->Tag(), RaceTag::WallNoRender) << track.path << ": the rails would wreck every car";
            ASSERT_TRUE(collider->IsOn(MaskOf(RaceLayer::Rail))) << track.path;
        }
        EXPECT_GE(float(rails), 2 * track.Length() / 4.4f) << track.path << ": rails are missing along the road";
    }
}

TEST_F(TrackContent, TheRunToTheFinishIsFlatAndClear) {
    for (const Track& track : tracks) {
        const float finish = track.map->lenghtFinish;
        EXPECT_NEAR(finish, track.art->finish, 0.5f) << track.path;
        const RoadLayout& layout = track.Layout();
        const int segment =
            int(std::ranges::find_if(layout.Segments(),
                                     [&](const RoadSegment& s) {
                                         return layout.RowAt(finish) >= s.first && layout.RowAt(finish) < s.end;
                                     }) -
                layout.Segments().begin());
        for (float at = finish - 150; at <= finish + 20; at += 2) {
            const int row = layout.RowAt(at < 0 ? at + track.Length() : at);
            const RoadRow& here = layout.Rows()[row];
            const RoadSegment& own = layout.Segments()[segment];
            ASSERT_TRUE(track.Closed() || (row >= own.first && row < own.end))
                << track.path << ": a gap before the finish";
            ASSERT_TRUE(std::abs(Pitch(here)) < 1 && std::abs(here.bank) < 1 && !here.inLoop)
                << track.path << ": the road is not flat " << finish - at
                << " m before the finish, so a car may cross it in the air";
        }
        for (const TrackThing& thing : track.art->things) {
            const bool inTheWay =
                thing.kind == ThingKind::pad || thing.kind == ThingKind::coin || thing.kind == ThingKind::prop;
            const float before = track.Ahead(finish, thing.at);
            EXPECT_FALSE(inTheWay && before > -20 && before < 80)
                << track.path << ": something lies on the run to the finish";
        }
    }
}

TEST_F(TrackContent, DangersThatStandInTheRoadLeaveTheMiddleAndTheGridsLanesOpen) {
    // A rival swerves from what its sweep meets, either way at a guess, and a wrecked car comes back in the middle of
    // the road at the same moment of a switched danger's beat each time. A danger that stands in the road keeps to
    // the kerb's side, or the car brought back in the middle swerves into it, or meets it live, again and again.
    constexpr float kSweepHalf = 1.2f;     ///< metres: half the width of every rival's sweep
    constexpr float kGridLane = 2.6f;      ///< metres from the middle to each column of the grid
    constexpr float kCarHalfWidth = 0.95f; ///< metres
    constexpr float kWideRoad = 6;         ///< metres of half-width from which the grid's lanes stay open too
    const std::set<std::string> campaign = CampaignTracks();
    int seen = 0;
    for (const Track& track : tracks) {
        if (!campaign.contains(track.path)) continue;
        const float width = track.Layout().Width();
        for (const Node* hazard : track.map->hazards) {
            const std::string kind = hazard->name.substr(0, hazard->name.find('_'));
            static const std::set<std::string> kStanding{"attacker", "flame",   "rocket",
                                                         "garbage",  "figures", "shooter"};
            if (!kStanding.contains(kind)) continue;
            if (hazard->name.ends_with(" loose")) continue;
            const RoadFrame road = RoadFrame::Of(track.Layout().At(track.DistanceOf(hazard->Position())));
            for (const Collider* collider : hazard->FindAll<Collider>()) {
                const Node& node = collider->GetNode();
                const bool zone = node.name == "Keep clear";
                if (!zone && node.tag != RaceTag::Wall) continue;
                ++seen;
                const float offset = road.PointToLocal(collider->Center()).x;
                const float inner = std::abs(offset) - collider->ReachAlong(road.DirectionToWorld(kRight));
                const std::string where =
                    fmt::format("{}: the {} {} m to the side, {} m from the middle", track.path, kind, offset, inner);
                if (zone) {
                    EXPECT_GE(inner, kSweepHalf) << where << ": a car brought back in the middle swerves from it";
                } else if (width >= kWideRoad) {
                    EXPECT_GE(inner, kGridLane + kCarHalfWidth) << where << ": it closes a lane of the grid";
                }
            }
        }
    }
    EXPECT_GT(seen, 20) << "the campaign's barriers, flames, rockets and lorries are not where this looks for them";
}

TEST_F(TrackContent, RespawnsNeverSkipTheFinishNorRepeatALap) {
    for (const Track& track : tracks) {
        const float finish = track.map->lenghtFinish;
        const RoadLayout& layout = track.Layout();
        struct Checkpoint {
            float spawn;
            float trigger;
            SpawnObjectType type;
        };
        std::vector<Checkpoint> checkpoints;
        std::set<int> numbers;
        for (const Collider* collider : track.map->GetNode().FindAll<Collider>()) {
            const Node& node = collider->GetNode();
            if (node.tag != RaceTag::Spawn) continue;
            const SpawnObject* spawn = node.Find<SpawnObject>();
            ASSERT_TRUE(spawn) << track.path << ": a checkpoint without its kind";
            const auto parts = Split(node.name, '_');
            ASSERT_TRUE(parts.size() >= 2 && ParseNumber<int>(parts.back())) << track.path << ": " << node.name;
            EXPECT_TRUE(numbers.insert(*ParseNumber<int>(parts.back())).second)
                << track.path << ": two are numbered " << node.name;
            checkpoints.push_back(
                {track.DistanceOf(node.Position()), track.DistanceOf(collider->Center()), spawn->spawnObjectType});
        }
        ASSERT_GE(checkpoints.size(), 3u) << track.path << ": too few checkpoints";

        for (const Checkpoint& checkpoint : checkpoints) {
            const int row = layout.RowAt(checkpoint.spawn);
            const int back = layout.RowAt(checkpoint.spawn - kRespawnBack);
            const auto segmentOf = [&](int r) {
                return std::ranges::find_if(layout.Segments(),
                                            [&](const RoadSegment& s) { return r >= s.first && r < s.end; });
            };
            EXPECT_TRUE(!layout.Rows()[row].inLoop && segmentOf(row) == segmentOf(back))
                << track.path << ": a car may come back in a loop or over a gap at " << checkpoint.spawn;
        }
        const auto atFinish = [&](const Checkpoint& c) { return std::abs(track.Ahead(c.trigger, finish)) < 0.5f; };
        const auto lapStart = std::ranges::find_if(checkpoints, atFinish);
        ASSERT_EQ(lapStart != checkpoints.end(), track.Closed())
            << track.path << ": a lap must begin with a checkpoint at the finish";
        // From the moment a lap is counted a wrecked car comes back beyond the line, even when pushed back off cars.
        const float lapBegins = track.Closed() ? track.PastFinish(lapStart->spawn) : -track.Length();
        EXPECT_TRUE(!track.Closed() || lapBegins - kRespawnBack - kCarHalfLength > kFinishHalfDepth)
            << track.path << ": after a lap a wrecked car could come back before the line and count the lap again";
        EXPECT_TRUE(!track.Closed() || lapStart->spawn < track.Length())
            << track.path << ": the lap begins past the seam";
        const float lapEnds = track.Closed() ? track.Length() : 0;
        for (const Checkpoint& checkpoint : checkpoints) {
            if (track.Closed() && &checkpoint == &*lapStart) continue;
            const float past = track.PastFinish(checkpoint.spawn);
            EXPECT_TRUE(past > lapBegins && past + kCarHalfLength < lapEnds - kFinishHalfDepth)
                << track.path << ": a wrecked car could come back past the finish of its last lap, at "
                << checkpoint.spawn;
        }

        // Before a jump or a loop a wreck must come back with room to get up to speed, not at the lip.
        for (int i = 0; i < std::ssize(track.art->file.pieces); ++i) {
            const PieceKind kind = track.art->file.pieces[i].kind;
            if (kind != PieceKind::gap && kind != PieceKind::loop) continue;
            const float hazard = layout.PieceStart(i);
            const Checkpoint* last = nullptr;
            for (const Checkpoint& checkpoint : checkpoints) {
                const float before = track.Ahead(hazard, checkpoint.spawn);
                if (before > 0 && (!last || before < track.Ahead(hazard, last->spawn))) last = &checkpoint;
            }
            ASSERT_TRUE(last) << track.path << ": no checkpoint before the " << NameOf(kind) << " at " << hazard;
            EXPECT_EQ(NameOf(last->type), NameOf(SpawnObjectType::fixed_position))
                << track.path << ": before the " << NameOf(kind) << " at " << hazard;
            EXPECT_GE(track.Ahead(hazard, last->spawn), kRunUp)
                << track.path << ": before the " << NameOf(kind) << " at " << hazard;
        }

        // A wreck at a hazard would come back where it died, in the hazard's path, and die again: the checkpoint
        // before it brings it back well short of it, at the checkpoint.
        for (const TrackThing& thing : track.art->things) {
            if (thing.kind != ThingKind::hazard) continue;
            const Checkpoint* last = nullptr;
            for (const Checkpoint& checkpoint : checkpoints) {
                const float before = track.Ahead(thing.at, checkpoint.spawn);
                if (before > 0 && (!last || before < track.Ahead(thing.at, last->spawn))) last = &checkpoint;
            }
            ASSERT_TRUE(last) << track.path << ": no checkpoint before the " << thing.model << " at " << thing.at;
            EXPECT_EQ(NameOf(last->type), NameOf(SpawnObjectType::fixed_position))
                << track.path << ": before the " << thing.model << " at " << thing.at;
            EXPECT_GE(track.Ahead(thing.at, last->spawn), kHazardRunUp)
                << track.path << ": before the " << thing.model << " at " << thing.at;
        }
    }
}

TEST_F(TrackContent, TheRoadNeverPassesSoNearItselfThatACarFindsItselfOnAnotherStretch) {
    for (const Track& track : tracks) {
        const float width = track.Layout().Width();
        const std::vector<RoadRow>& rows = track.Layout().Rows();
        for (size_t i = 0; i < rows.size(); i += 2) {
            for (const float offset : {-width, 0.f, width}) {
                const Vec3 car = rows[i].position + rows[i].Right() * offset + rows[i].up * 0.5f;
                const RoadProjectData found = track.map->Project(car);
                const float along = track.map->GetCurrentLenght(found.index, found.splineSample.percent);
                ASSERT_LT(std::abs(track.Ahead(along, rows[i].distance)), 3)
                    << track.path << ": a car " << offset << " m from the middle at " << rows[i].distance
                    << " m would be taken to be at " << along << " m";
            }
        }
    }
}

TEST_F(TrackContent, TheCampaignsTracksAreRacesOfHalfAMinuteToAMinuteAndAHalf) {
    std::set<std::string> named = CampaignTracks();
    for (const std::string& file : Content().List("Data/Environment/Normal")) {
        for (const std::string& track : Content().Read(file).As<ListMapInEnvironment>().levelMapControls)
            named.insert(track);
    }
    for (const std::string& path : named) {
        const auto found = std::ranges::find(tracks, path, &Track::path);
        if (path.starts_with("Tracks/City/")) {
            ASSERT_NE(found, tracks.end()) << path << " is named but not made";
        }
        if (found == tracks.end()) continue;
        const Track& track = *found;
        const float distance =
            track.map->lenghtFinish - track.art->grid + float(track.art->file.laps - 1) * track.Length();
        // Some three seconds go on getting up to speed at the start.
        EXPECT_GE(distance / (300 / 3.6f) + 3.2f, 30) << path << ": over too soon at 300 km/h";
        EXPECT_LE(distance / (150 / 3.6f) + 1.6f, 70) << path << ": too long at 150 km/h";
        EXPECT_GE(track.map->inCreaseSpeedRoadBoxes.size(), 5u) << path << ": too few speed pads";
        EXPECT_TRUE(track.map->itemCoinMachine) << path << ": no lucky coin";
    }
}

// A stage is known by its start and its finish as much as by its road, so no two raced tracks of one world share
// both; a file that names neither takes its theme's own.
TEST_F(TrackContent, NoTwoRacedTracksOfAWorldStartAndEndUnderTheSameModels) {
    std::set<std::string> raced = CampaignTracks();
    for (const std::string& path : Content().List("Tracks/Kart")) raced.insert(path);
    std::map<std::tuple<std::string, std::string, std::string>, std::string> seen; // theme, gantry, arch: the track
    for (const std::string& path : raced) {
        const auto found = std::ranges::find(tracks, path, &Track::path);
        ASSERT_NE(found, tracks.end()) << path << " is named but not made";
        const TrackFile& file = found->art->file;
        const auto [at, added] = seen.emplace(std::tuple(file.theme, file.gantry, file.arch), path);
        EXPECT_TRUE(added) << path << " starts and ends as " << at->second << " does";
    }
}

// Six bots at top speeds from 150 to 360 km/h and beyond, with nitro and pads, race every track to its end. The long
// form of this is `race-sweep --file`.
TEST(TrackRaces, EveryCarFinishesEveryTrackWithoutFallingThroughOrDyingAgainAndAgain) {
    for (const std::string& path : [] {
             const Engine engine({});
             return TrackFiles();
         }()) {
        for (const uint64_t seed : {21, 22}) {
            const Engine engine({.seed = seed});
            const proving::RunReport report = proving::RunRace(proving::FromFile(path), seed);
            const std::string told = proving::Describe(report);
            EXPECT_EQ(report.finished, report.cars) << told;
            EXPECT_TRUE(report.underRoad.empty()) << told;
            EXPECT_EQ(report.repeatedDeaths, 0) << told;
        }
    }
}

// The fastest cars, at top speeds up to 440 km/h and beyond them with nitro and pads, through the proving ground's
// loop, which comes out beside its entry. On these seeds they sank through the top of it while the wheels met its
// twisted road as faces that leaned apart.
TEST(TrackRaces, TheFastestCarsHoldATwistedLoop) {
    for (const uint64_t seed : {17, 29, 30}) {
        const Engine engine({.seed = seed});
        const proving::RunReport report =
            proving::RunRace(proving::FromFile("Tracks/Test/Proving"), seed, 240, {.slowest = 150, .fastest = 440});
        const std::string told = proving::Describe(report, true);
        EXPECT_EQ(report.finished, report.cars) << told;
        EXPECT_TRUE(report.underRoad.empty()) << told;
        EXPECT_TRUE(report.deaths.empty()) << told;
        EXPECT_GT(report.fastest, 440) << told;
    }
}

} // namespace
} // namespace ribbon
