/*
 * Turns the JSON of a track into checked structs, so that later code need not test ranges or names
 * again. The track and its pieces are converted at once, while what stands on a piece or dresses
 * the grid and the finish stays as raw JSON. Those entries are placed by road distance, so
 * TrackThing::FromJson can read them only once the start and end of their piece are known. Wrong
 * input is reported through Json::Fail on the member at fault, and the code after such a call
 * counts on it not returning.
 */
#include "game/race/track/TrackFile.h"

#include "engine/data/Resources.h"

namespace ribbon {
namespace {

constexpr float kLongest = 5000;    ///< metres: of any one piece
constexpr float kSteepest = 30;     ///< degrees: of a ramp or a landing
constexpr float kTightestBend = 20; ///< metres
constexpr float kSteepestBank = 45; ///< degrees
constexpr float kLoopRadius[] = {15, 40};
constexpr int kBoxesInARow = 4; ///< item boxes across the road, unless a row says otherwise

const std::vector<std::string_view> kShared{"rise", "crest", "with"};

// The result is a sign, so a sideways distance can be multiplied by it. Any other spelling,
// capitals included, is refused.
int SideOf(const Json& json) {
    const auto side = json.As<std::string>();
    if (side != "left" && side != "right") json.Fail("must be \"left\" or \"right\"");
    return side == "left" ? -1 : 1;
}

// Both bounds are themselves allowed: a straight of exactly 1 or 5000 metres passes.
float Within(const Json& json, float min, float max) {
    const auto value = json.As<float>();
    if (value < min || value > max) json.Fail(fmt::format("must lie between {} and {}", min, max));
    return value;
}

// Takes `keys` by value because the shared names are appended to it. Ramps, landings, gaps and
// loops pass false, which refuses "rise" and "crest" for them; a loop then lists "with" itself.
void AllowOnly(const Json& json, std::vector<std::string_view> keys, bool sharesOthers = true) {
    if (sharesOthers) keys.insert(keys.end(), kShared.begin(), kShared.end());
    json.AllowOnly(keys);
}

/// A distance inside a piece: below zero, back from its end.
float Along(const Json& json, float start, float end) {
    const auto metres = json.As<float>();
    // In a piece from 100 to 250, 20 gives 120 and -20 gives 230. Zero counts as the start, so the
    // exact end can't be written as a negative distance.
    return metres < 0 ? end + metres : start + metres;
}

} // namespace

TrackPiece TrackPiece::FromJson(const Json& json) {
    TrackPiece piece;
    if (!json.IsObject()) json.Fail("must be an object that names its kind, such as {\"straight\": 100}");
    // The first kind found decides, and its AllowOnly then refuses the name of any other kind in
    // the same object.
    if (json.Has("straight")) {
        AllowOnly(json, {"straight"});
        piece.length = Within(json["straight"], 1, kLongest);
    } else if (json.Has("bend")) {
        AllowOnly(json, {"bend", "angle", "radius", "bank"});
        piece.kind = PieceKind::bend;
        piece.side = SideOf(json["bend"]);
        // The angle is always positive; which way the road turns is held in `side` alone.
        piece.angle = Within(json["angle"], 1, 270);
        piece.radius = Within(json["radius"], kTightestBend, kLongest);
        piece.bank = json.Has("bank") ? Within(json["bank"], -kSteepestBank, kSteepestBank) : 0;
    } else if (json.Has("ramp") || json.Has("landing")) {
        const bool ramp = json.Has("ramp");
        AllowOnly(json, {ramp ? "ramp" : "landing", "angle"}, false);
        piece.kind = ramp ? PieceKind::ramp : PieceKind::landing;
        piece.length = Within(json[ramp ? "ramp" : "landing"], 5, 200);
        piece.angle = Within(json["angle"], 1, kSteepest);
    } else if (json.Has("gap")) {
        AllowOnly(json, {"gap", "drop"}, false);
        piece.kind = PieceKind::gap;
        piece.length = Within(json["gap"], 1, 60);
        // A negative drop puts the far side above the lip, by at most 10 metres.
        piece.drop = json.Has("drop") ? Within(json["drop"], -10, 30) : 0;
    } else if (json.Has("loop")) {
        AllowOnly(json, {"loop", "shift", "across", "with"}, false);
        piece.kind = PieceKind::loop;
        // `length` stays 0 for a loop, so GroundLength gives 0 for it.
        piece.radius = Within(json["loop"], kLoopRadius[0], kLoopRadius[1]);
        piece.side = SideOf(json["shift"]);
        piece.across = json.Has("across") ? Within(json["across"], 1, 80) : 0;
    } else {
        json.Fail("names no kind of piece: straight, bend, ramp, gap, landing or loop");
    }
    // Read for all kinds in one place: a kind that may not have these members has already failed
    // if they were given, and so gets 0 here.
    piece.rise = json.Has("rise") ? Within(json["rise"], -60, 60) : 0;
    piece.crest = json.Has("crest") ? Within(json["crest"], -30, 30) : 0;
    if (json.Has("with")) piece.with = json["with"].Items();
    return piece;
}

float TrackPiece::GroundLength() const {
    // A bend is measured along its arc: 90 degrees at a radius of 80 metres gives about 125.7
    // metres.
    return kind == PieceKind::bend ? glm::radians(angle) * radius : length;
}

TrackThing TrackThing::FromJson(const Json& json, float start, float end) {
    // A hazard or a prop may name its model, so they are looked for first.
    static const std::vector<std::pair<std::string_view, ThingKind>> kinds{
        {"hazard", ThingKind::hazard},         {"prop", ThingKind::prop},     {"pad", ThingKind::pad},
        {"checkpoint", ThingKind::checkpoint}, {"coin", ThingKind::coin},     {"model", ThingKind::model},
        {"bridge", ThingKind::bridge},         {"tunnel", ThingKind::tunnel}, {"flyover", ThingKind::flyover},
        {"boxes", ThingKind::boxes},
    };
    // The order of `kinds` decides when an entry holds several of these names: with both "hazard"
    // and "model" it is a hazard.
    const auto named = std::ranges::find_if(kinds, [&](const auto& kind) { return json.Has(kind.first); });
    if (!json.IsObject() || named == kinds.end()) {
        json.Fail(
            "names nothing to place: pad, checkpoint, coin, model, bridge, tunnel, flyover, hazard, prop or boxes");
    }

    TrackThing thing;
    thing.kind = named->second;
    thing.source = json;
    const Json value = json[named->first];
    switch (thing.kind) {
        case ThingKind::model:
            json.AllowOnly({"model", "at", "offset", "turn", "height", "scale", "both", "lap", "landmark"});
            thing.model = value.As<std::string>();
            thing.at = json.Has("at") ? Along(json["at"], start, end) : start;
            thing.landmark = json.Get("landmark", false);
            break;
        case ThingKind::bridge:
        case ThingKind::tunnel: {
            if (thing.kind == ThingKind::tunnel) {
                json.AllowOnly({named->first, "portal", "above"});
                // Unset means the theme's choice, so these are filled only when given. An empty
                // "above" list still counts as set, and AddTunnel then puts nothing on the roof.
                if (json.Has("portal")) thing.portal = json["portal"].As<std::string>();
                if (json.Has("above")) thing.above = json["above"].As<std::vector<std::string>>();
            } else {
                json.AllowOnly({named->first});
            }
            const auto span = value.As<std::vector<Json>>();
            if (span.size() != 2) value.Fail("must be [from, to], in metres from the start of the piece");
            thing.at = Along(span[0], start, end);
            thing.to = Along(span[1], start, end);
            // Compared after conversion, since the raw numbers may be in the opposite order: [10,
            // -10] in a piece from 100 to 250 is a valid span from 110 to 240.
            if (thing.to <= thing.at) value.Fail("must end after it begins");
            break;
        }
        case ThingKind::prop:
            // A prop reads and checks the rest of its entry itself, when it is built.
            thing.at = json.Has("at") ? Along(json["at"], start, end) : start;
            break;
        case ThingKind::hazard:
            // Its kind reads the rest of its members when the track is built.
            thing.model = value.As<std::string>();
            thing.at = json.Has("at") ? Along(json["at"], start, end) : start;
            break;
        case ThingKind::checkpoint:
            json.AllowOnly({"checkpoint", "respawn"});
            thing.at = Along(value, start, end);
            thing.respawn = json.Get("respawn", thing.respawn);
            break;
        case ThingKind::boxes:
            json.AllowOnly({"boxes", "count"});
            thing.at = Along(value, start, end);
            // Only boxes set a count; for the other kinds it stays 0.
            thing.count = json.Has("count") ? int(json["count"].ReadInteger(1, 6)) : kBoxesInARow;
            break;
        // Pads, coins and flyovers, whose own value is the distance.
        default:
            json.AllowOnly({named->first, "offset", "turn", "height"});
            thing.at = Along(value, start, end);
            break;
    }
    // Shared by all kinds. Where AllowOnly has refused a member, its default comes out here;
    // hazards and props have had no such check, so theirs are read too.
    thing.offset = json.Get("offset", 0.f);
    thing.turn = json.Get("turn", 0.f);
    thing.height = json.Get("height", 0.f);
    thing.scale = json.Get("scale", 1.f);
    thing.both = json.Get("both", false);
    thing.lap = json.Has("lap") ? int(json["lap"].ReadInteger(1, 2)) : 0;
    // The default of 1 passes, so this fails only for a scale that the entry gives.
    if (thing.scale <= 0) json["scale"].Fail("must be above 0");
    return thing;
}

TrackFile TrackFile::Read(const std::string& path) {
    // FromJson leaves `path` empty; it is known only here.
    TrackFile track = FromJson(Content().Read(path));
    track.path = path;
    return track;
}

TrackFile TrackFile::FromJson(const Json& json) {
    json.AllowOnly({"theme", "sky", "laps", "width", "boss", "tryCar", "tank", "grid", "finish", "arch", "gantry",
                    "gridDressing", "finishDressing", "pieces"});
    TrackFile track;
    track.theme = json["theme"].As<std::string>();
    track.sky = json.Get<std::string>("sky", "day");
    track.laps = int(json.Has("laps") ? json["laps"].ReadInteger(1, 9) : 1);
    // Half the steering width, so 4 to 10 stands for a road of 8 to 20 metres.
    track.width = json.Has("width") ? Within(json["width"], 4, 10) : track.width;
    track.boss = json.Get("boss", false);
    track.tryCar = json.Get("tryCar", false);
    track.tank = json.Get("tank", false);
    track.grid = json.Get("grid", track.grid);
    track.finish = json.Get("finish", track.finish);
    track.arch = json.Get<std::string>("arch", "");
    track.gantry = json.Get<std::string>("gantry", "");
    // Kept raw because these distances count from the front row and the finish line, not from a
    // piece.
    if (json.Has("gridDressing")) track.gridDressing = json["gridDressing"].Items();
    if (json.Has("finishDressing")) track.finishDressing = json["finishDressing"].Items();
    // The order in the file is kept.
    for (const Json& piece : json["pieces"].Items()) track.pieces.push_back(TrackPiece::FromJson(piece));
    if (track.pieces.empty()) json["pieces"].Fail("must not be empty");
    return track;
}

} // namespace ribbon
