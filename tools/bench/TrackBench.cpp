// The tracks: how long a race's track takes to build, and what drawing it costs, as the race camera sees it.

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <numeric>

#include "bench/Bench.h"
#include "engine/data/Resources.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/SceneManager.h"
#include "game/data/MapConfig.h"
#include "game/race/LevelMapControl.h"
#include "game/race/track/TrackArt.h"
#include "game/race/track/TrackBuilder.h"
#include "playtest/Session.h"
#include "render/Renderer.h"

namespace ribbon::bench {
namespace {

const std::array<std::string, 4> kCampaign{"Tracks/City/1", "Tracks/City/2", "Tracks/City/3", "Tracks/City/6"};
constexpr double kDrawBudget = 18;    ///< CPU-ms: a race frame's 30, less the cars, their effects and the HUD
constexpr double kPrepareBudget = 30; ///< CPU-ms of the 100 that preparing a whole race may take
constexpr double kFirstBuildBudget = 100;
constexpr int kViews = 90; ///< places along each track at which a frame is drawn
constexpr int kDrawsOfAView = 3;
const Vec3 kChaseEye{0, 3.8f, -7.5f}; ///< metres, in the road's frame, where the race camera rides
constexpr float kLookAhead = 14;

/// Every track that a map's stages name, once each, in the order of the maps.
std::vector<std::string> CampaignTracks() {
    std::vector<std::string> paths;
    for (const std::string& file : Content().List("Data/Map/MapData")) {
        for (const std::string& track : Content().Read(file).As<MapData>().listMap) {
            if (std::ranges::find(paths, track) == paths.end()) paths.push_back(track);
        }
    }
    return paths;
}

/// "Green" of "Tracks/Green/1".
std::string WorldOf(const std::string& path) {
    const size_t from = path.find('/') + 1;
    return path.substr(from, path.find('/', from) - from);
}

void Finish() {
    QOpenGLContext::currentContext()->functions()->glFinish();
}

/// Draws a track from the race camera's place at points spread from its grid to its finish, and gives the mean CPU-ms
/// of a frame, as it is drawn in software with the blur on or off.
double DrawAlong(const std::string& path, render::Renderer& renderer, bool blurred) {
    Scene& scene = Scenes().Kept();
    Stage& stage = scene.Add<Stage>("World");
    LevelMapControl& map = BuildTrack(stage.GetNode(), path);
    stage.environment = map.levelConfig.environment;
    Node& eye = stage.GetNode().AddChild("Camera");
    Camera& camera = eye.Add<Camera>(Camera::Target::Viewport);
    camera.fieldOfView = 66;
    camera.blurStrength = blurred ? 0.6f : 0;
    camera.blurWidth = blurred ? 0.5f : 0;
    const TrackArt& art = *LoadTrackArt(path);
    render::RenderTarget target(540, 960);
    const auto place = [&](int view) {
        const float along = art.grid + (map.lenghtFinish - art.grid) * float(view) / kViews;
        const SplineSample at = art.layout.At(along);
        const SplineSample ahead = art.layout.At(along + kLookAhead);
        const Vec3 from = at.TransformPoint(kChaseEye);
        eye.SetPose(from, LookRotation(ahead.position + ahead.up - from, at.up));
        if (Node* skyline = map.GetNode().FindChild("Skyline")) skyline->SetPosition({from.x, 0, from.z});
    };
    // The first sight of each kind of surface costs the driver its shaders.
    for (int view = 0; view < kViews; ++view) {
        place(view);
        renderer.Draw(camera, target);
    }
    Finish();
    // Other work on the machine only ever adds to a frame, so the quickest of a few draws of one view is its cost. The
    // views come one after another, as in a race, for a view drawn twice in a row would be copied from the last.
    std::vector<double> quickest(kViews, kInfinity);
    for (int pass = 0; pass < kDrawsOfAView; ++pass) {
        for (int view = 0; view < kViews; ++view) {
            place(view);
            const double began = CpuMilliseconds();
            renderer.Draw(camera, target);
            Finish();
            quickest[view] = std::min(quickest[view], CpuMilliseconds() - began);
        }
    }
    const double milliseconds = std::accumulate(quickest.begin(), quickest.end(), 0.0) / kViews;
    stage.GetNode().Destroy();
    Engine::Current().Tick(0);
    return milliseconds;
}

} // namespace

RIBBON_BENCH(DrawTracks, 0, 1) {
    playtest::Session session;
    session.Launch();
    session.Window().StartGraphics();
    render::Renderer renderer;
    double worst = 0;
    double mebibytes = 0;
    std::map<std::string, std::pair<double, std::string>> heaviest; // of each world: CPU-ms, and which track
    for (auto _ : state) {
        for (const std::string& path : kCampaign) {
            const double plain = DrawAlong(path, renderer, false);
            worst = std::max(worst, plain);
            Report("draw " + path, plain, {kDrawBudget});
            Report("draw " + path + " blurred", DrawAlong(path, renderer, true), {kDrawBudget + 3});
        }
        // A race holds one world; the others only add the models of theirs to the caches.
        mebibytes = PeakMebibytes();
        for (const std::string& path : CampaignTracks()) {
            if (WorldOf(path) == "City") continue;
            heaviest[WorldOf(path)] = std::max(heaviest[WorldOf(path)], {DrawAlong(path, renderer, false), path});
        }
    }
    Report("draw the heaviest City track", worst, {kDrawBudget});
    for (const auto& [world, track] : heaviest) {
        Report("draw the heaviest " + world + " track, " + track.second, track.first, {kDrawBudget});
    }
    Report("memory", mebibytes, {250, "MiB"});
}

// From the file, as the first race on a track does: the road, the scenery and the colliders' shapes. The models and
// patterns that tracks share are already made after the first turn.
RIBBON_BENCH(BuildTrackArt, kFirstBuildBudget, 12) {
    const Engine engine({});
    int turn = 0;
    for (auto _ : state) {
        const TrackArt art(TrackFile::Read(kCampaign[turn++ % kCampaign.size()]));
        benchmark::DoNotOptimize(art.chunks.size());
    }
}

// The same for every world's tracks: the slowest of each world, once its models and patterns are made.
RIBBON_BENCH(BuildWorldsTrackArt, 0, 1) {
    const Engine engine({});
    std::map<std::string, double> slowest; // CPU-ms
    for (auto _ : state) {
        for (const std::string& path : CampaignTracks()) {
            benchmark::DoNotOptimize(TrackArt(TrackFile::Read(path)).chunks.size()); // makes what the world shares
            const double began = CpuMilliseconds();
            const TrackArt art(TrackFile::Read(path));
            benchmark::DoNotOptimize(art.chunks.size());
            slowest[WorldOf(path)] = std::max(slowest[WorldOf(path)], CpuMilliseconds() - began);
        }
    }
    for (const auto& [world, milliseconds] : slowest) {
        Report("build the slowest " + world + " track", milliseconds, {kFirstBuildBudget});
    }
}

// A race again on the same track, as a restart prepares it: the new track is made before the old one goes, and only
// its nodes are made.
RIBBON_BENCH(PrepareTrack, kPrepareBudget, 30) {
    const Engine engine({});
    Node& parent = Scenes().Kept().Root().AddChild("Races");
    LevelMapControl* last = &BuildTrack(parent, kCampaign[0]);
    for (auto _ : state) {
        LevelMapControl& map = BuildTrack(parent, kCampaign[0]);
        map.Init();
        last->GetNode().Destroy();
        Engine::Current().Tick(0);
        last = &map;
    }
}

} // namespace ribbon::bench
