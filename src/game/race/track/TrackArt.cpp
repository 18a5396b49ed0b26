/*
 * Works out a track's art from its parsed file, in an order where each step feeds the next. The
 * road's layout comes first, then the things placed along it, then the colliders and rails. A
 * draft that refers back to the half-built art then gathers the meshes and hands them over as
 * chunks.
 */
#include "game/race/track/TrackArt.h"

#include "engine/data/Resources.h"
#include "game/race/hazards/TrafficLanes.h"
#include "game/race/track/RoadMeshes.h"
#include "game/race/track/TrackDraft.h"

namespace ribbon {
namespace {

ThemeSky SkyOf(const TrackTheme& theme, const TrackFile& file) {
    const auto sky = theme.skies.find(file.sky);
    if (sky == theme.skies.end())
        throw ContentError(fmt::format("{}: Themes/{} has no sky \"{}\"", file.path, file.theme, file.sky));
    return sky->second;
}

/// The models that stand round a place on the road, such as the grid, at metres from it. On a circuit, what stands
/// beyond the line stands round the start of the road.
void AddDressing(std::vector<TrackThing>& things, const std::vector<Json>& dressing, float around,
                 const TrackFile& file, float length) {
    for (const Json& entry : dressing) {
        TrackThing thing = TrackThing::FromJson(entry, around, around);
        if (thing.kind != ThingKind::model) entry.Fail("may only be a model");
        // With a length of 2000, a place at -5 becomes 1995 and one at 2010 becomes 10. Only one
        // length is added, so a place more than a whole lap before the start would stay negative.
        if (file.laps > 1) thing.at = std::fmod(thing.at + length, length);
        thing.dressing = true;
        things.push_back(std::move(thing));
    }
}

} // namespace

// Members are set in the order the header declares them: the theme needs the file, and the sky
// needs both.
TrackArt::TrackArt(TrackFile trackFile)
    : file(std::move(trackFile)),
      theme(Content().Read("Themes/" + file.theme).As<TrackTheme>()),
      sky(SkyOf(theme, file)),
      layout(file) {
    // A negative finish counts back from the road's end: -50 on 2000 metres gives 1950.
    finish = file.finish < 0 ? layout.Length() + file.finish : file.finish;
    grid = file.grid;
    for (int i = 0; i < std::ssize(file.pieces); ++i) {
        for (const Json& thing : file.pieces[i].with) {
            things.push_back(TrackThing::FromJson(thing, layout.PieceStart(i), layout.PieceEnd(i)));
            // This reference holds only until `things` grows again.
            const TrackThing& added = things.back();
            if (added.kind == ThingKind::tunnel) tunnels.emplace_back(added.at, added.to);
            if (added.kind == ThingKind::bridge) bridges.emplace_back(added.at, added.to);
            for (const float lane : TrafficLanes(added))
                openings.emplace_back(lane - kLaneHalfWidth, lane + kLaneHalfWidth);
        }
    }
    AddDressing(things, file.gridDressing, grid, file, layout.Length());
    AddDressing(things, file.finishDressing, finish, file, layout.Length());

    Bounds bounds;
    for (const RoadRow& row : layout.Rows()) bounds.Include(row.position);
    middle = {bounds.Center().x, 0, bounds.Center().z};
    for (const RoadSegment& segment : layout.Segments()) {
        for (auto& mesh : RoadColliderMeshes(layout, segment)) roadColliders.push_back(std::move(mesh));
    }
    rails = RailsOf(layout);

    // The draft cuts its runs from the layout as it is made.
    TrackDraft draft(*this);
    AddLandmarks(draft);
    AddStartAndFinish(draft);
    PlantScenery(draft);
    AddSurroundings(draft);
    for (int i = 0; i < std::ssize(draft.runs); ++i) AddRoadMeshes(draft, i);
    // Moves the batches out, so nothing may be added to the draft afterwards.
    draft.Finish();
}

std::shared_ptr<const TrackArt> LoadTrackArt(const std::string& path) {
    return Content().Cached<TrackArt>(path, [&] { return TrackArt(TrackFile::Read(path)); });
}

} // namespace ribbon
