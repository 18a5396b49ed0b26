#include "proving/ProvingGround.h"

#include "engine/graphics/Mesh.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/spline/SplineTools.h"
#include "game/race/LevelMapControl.h"
#include "game/race/RaceTags.h"
#include "game/race/props/InCreaseSpeedRoadBox.h"
#include "game/race/props/SpawnObject.h"
#include "game/race/track/TrackBuilder.h"
#include "game/race/track/TrackFile.h"

namespace ribbon::proving {
namespace {

constexpr float kStep = 0.25f;       ///< metres of one integration step
constexpr float kRowSpacing = 2;     ///< metres between the rows of the road's surface
constexpr float kRailGap = 2.5f;     ///< metres from the edge of the drivable road to a rail
constexpr float kRailThickness = 2;  ///< metres
constexpr float kRailHeight = 2;     ///< metres
constexpr int kRowsPerChunk = 40;    ///< rows of one collider of the surface
constexpr float kBumpLength = 6;     ///< metres from one bump to the next
constexpr int kColumns = 5;          ///< vertices across the surface
constexpr float kGridRowSpacing = 9; ///< metres
constexpr float kGridSideOffset = 2.6f;

struct Row {
    SplinePoint point;
    float along = 0; ///< metres from the start of its piece
    float bumps = 0;
    bool rails = true;
};

struct Piece {
    std::vector<Row> rows;
};

struct Turtle {
    Vec3 position{0};
    Vec3 forward{kForward};
    Vec3 up{kUp};

    Vec3 Right() const { return glm::cross(up, forward); }
    void Turn(Quat rotation) {
        forward = glm::normalize(rotation * forward);
        up = glm::normalize(rotation * up);
    }
};

/// The share of a stretch's turning done per metre at `s` metres into it: flat in the middle, rising and falling
/// linearly over `ease` of its length at each end. It adds up to 1 over the stretch.
float Rate(const Stretch& stretch, float s) {
    const float ramp = stretch.length * stretch.ease;
    const float weight = ramp <= 0 ? 1 : std::min({1.f, s / ramp, (stretch.length - s) / ramp});
    return std::max(weight, 0.f) / (stretch.length * (1 - stretch.ease));
}

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

class Sketcher {
public:
    explicit Sketcher(const Sketch& sketch) : sketch(sketch) {}

    std::vector<Piece> Draw() {
        pieces.emplace_back();
        Emit(0, sketch.stretches.empty() ? 0 : sketch.stretches.front().bumps, true);
        for (const Stretch& stretch : sketch.stretches) Draw(stretch);
        if (sketch.circuit) Close();
        return std::move(pieces);
    }

private:
    void Draw(const Stretch& stretch) {
        if (stretch.gap > 0)
            Leap(stretch);
        else if (stretch.newPiece)
            Split(stretch);

        const int steps = std::max(1, int(std::lround(stretch.length / kStep)));
        const float ds = stretch.length / float(steps);
        for (int i = 0; i < steps; ++i) {
            const float s = (float(i) + 0.5f) * ds;
            const float share = Rate(stretch, s) * ds;
            turtle.Turn(AngleAxis(stretch.turn * share, turtle.up));
            turtle.Turn(AngleAxis(-stretch.climb * share, turtle.Right()));
            turtle.position += turtle.forward * ds + turtle.Right() * (stretch.drift * share);
            bank = stretch.bankFrom + (stretch.bankTo - stretch.bankFrom) * SmoothStep(float(i + 1) / float(steps));
            along += ds;
            if (along - lastRow >= kRowSpacing - 1e-3f || i + 1 == steps) Emit(along, stretch.bumps, stretch.rails);
        }
    }

    /// Over a gap onto a new piece, lower down, with the climb replaced by that of the landing.
    void Leap(const Stretch& stretch) {
        const Vec3 level = Normalized(Vec3(turtle.forward.x, 0, turtle.forward.z), kForward);
        turtle.position += level * stretch.gap - kUp * stretch.drop;
        turtle.forward = level;
        turtle.up = kUp;
        turtle.Turn(AngleAxis(-stretch.landing, turtle.Right()));
        StartPiece(stretch);
    }

    void Split(const Stretch& stretch) { StartPiece(stretch); }

    void StartPiece(const Stretch& stretch) {
        pieces.emplace_back();
        along = lastRow = 0;
        Emit(0, stretch.bumps, stretch.rails);
    }

    /// Runs straight from where the road has got to back onto its start.
    void Close() {
        const Row first = pieces.front().rows.front();
        const Vec3 from = turtle.position;
        const Vec3 to = first.point.position;
        if (glm::distance(from, to) < 0.5f) return;
        const int rows = std::max(1, int(std::lround(glm::distance(from, to) / kRowSpacing)));
        for (int i = 1; i <= rows; ++i) {
            const float t = float(i) / float(rows);
            turtle.position = Lerp(from, to, t);
            along += glm::distance(from, to) / float(rows);
            Emit(along, 0, true);
        }
        pieces.back().rows.back().point.normal = first.point.normal;
    }

    void Emit(float at, float bumps, bool rails) {
        const Vec3 normal = AngleAxis(-bank, turtle.forward) * turtle.up;
        pieces.back().rows.push_back({{turtle.position, normal, 1}, at, bumps, rails});
        lastRow = at;
    }

    const Sketch& sketch;
    std::vector<Piece> pieces;
    Turtle turtle;
    float bank = 0;
    float along = 0;
    float lastRow = 0;
};

/// The direction of the road at a row, from its neighbours.
Vec3 TangentAt(const std::vector<Row>& rows, size_t i) {
    const Vec3 ahead = rows[std::min(i + 1, rows.size() - 1)].point.position;
    const Vec3 behind = rows[i > 0 ? i - 1 : 0].point.position;
    return Normalized(ahead - behind, kForward);
}

void AddSurface(Node& track, const std::vector<Row>& rows, float halfWidth) {
    const float edge = halfWidth + kRailGap;
    for (size_t first = 0; first + 1 < rows.size(); first += kRowsPerChunk) {
        const size_t last = std::min(first + kRowsPerChunk, rows.size() - 1);
        auto mesh = std::make_shared<Mesh>();
        for (size_t i = first; i <= last; ++i) {
            const Row& row = rows[i];
            const Vec3 forward = TangentAt(rows, i);
            const Vec3 up = Normalized(row.point.normal - forward * glm::dot(row.point.normal, forward));
            const Vec3 right = glm::cross(up, forward);
            const float wave = std::sin(kPi * row.along / kBumpLength);
            for (int column = 0; column < kColumns; ++column) {
                const float across = float(column) / float(kColumns - 1) * 2 - 1;
                const float bump = row.bumps * wave * wave * (1 - 0.4f * std::abs(across));
                mesh->vertices.push_back({row.point.position + right * (across * edge) + up * bump, up});
            }
        }
        for (uint32_t r = 0; r + first < last; ++r) {
            for (uint32_t c = 0; c + 1 < kColumns; ++c) {
                const uint32_t a = r * kColumns + c;
                const uint32_t b = a + kColumns;
                mesh->indices.insert(mesh->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
            }
        }
        Node& chunk = track.AddChild("Road");
        chunk.tag = RaceTag::Road;
        chunk.layer = RaceLayer::Road;
        chunk.Add<Collider>(ColliderSettings{MeshShape{std::move(mesh)}});
    }
}

void AddRails(Node& track, const std::vector<Row>& rows, float halfWidth) {
    const float out = halfWidth + kRailGap + kRailThickness / 2;
    for (size_t i = 0; i + 2 < rows.size() + 1; i += 2) {
        const size_t j = std::min(i + 2, rows.size() - 1);
        if (j == i || !rows[i].rails || !rows[j].rails) continue;
        const Vec3 from = rows[i].point.position;
        const Vec3 to = rows[j].point.position;
        const Vec3 forward = Normalized(to - from, kForward);
        const Vec3 up = Normalized(rows[i].point.normal + rows[j].point.normal);
        const Quat rotation = LookRotation(forward, up);
        const Vec3 right = rotation * kRight;
        const Vec3 middle = (from + to) / 2.f + up * (kRailHeight / 2);
        for (const float side : {-1.f, 1.f}) {
            Node& rail = track.AddChild("Rail", middle + right * (side * out), rotation);
            rail.layer = RaceLayer::Rail;
            rail.Add<Collider>(
                ColliderSettings{RailShape{{kRailThickness, kRailHeight, glm::distance(from, to) + 0.3f}}});
        }
    }
}

/// The road at a distance from the start, gaps included.
SplineSample SampleAt(const LevelMapControl& track, float distance) {
    const auto& pieces = track.levelPieceDatas;
    float before = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) before += glm::distance(pieces[i - 1].GetEndPos(), pieces[i].GetStartPos());
        const float length = pieces[i].GetLenght();
        if (distance <= before + length || i + 1 == pieces.size()) {
            const Spline& road = pieces[i].roadSpline;
            return road.Evaluate(road.Travel(0, distance - before));
        }
        before += length;
    }
    return {};
}

Node& AddGate(Node& track, std::string name, const SplineSample& at, Vec3 size, Vec3 offset = Vec3(0)) {
    const Quat rotation = LookRotation(at.forward, at.up);
    Node& gate = track.AddChild(std::move(name), at.position + rotation * offset, rotation);
    gate.Add<Collider>(ColliderSettings{.shape = BoxShape{size}, .center = {0, size.y / 2, 0}, .isTrigger = true});
    return gate;
}

void AddPad(LevelMapControl& map, const SplineSample& at, float across) {
    Node& pad = AddGate(map.GetNode(), "Pad", at, {3, 1, 4}, {across, 0, 0});
    pad.tag = RaceTag::SpeedPad;
    pad.layer = RaceLayer::Pickup;
    map.inCreaseSpeedRoadBoxes.push_back(
        &pad.Add<InCreaseSpeedRoadBox>(*pad.Find<Collider>(), pad.AddChild("Glow"), AddEffect(pad, "PadHit")));
}

} // namespace

Sketch FromFile(const std::string& path) {
    const TrackFile file = TrackFile::Read(path);
    return {.name = path, .halfWidth = file.width, .laps = file.laps, .circuit = file.laps > 1, .file = path};
}

LevelMapControl& Build(Node& parent, const Sketch& sketch) {
    if (!sketch.file.empty()) return BuildTrack(parent, sketch.file);
    Node& node = parent.AddChild(sketch.name);
    auto& map = node.Add<LevelMapControl>();
    map.levelConfig.lapsNumber = sketch.laps;

    for (Piece& piece : Sketcher(sketch).Draw()) {
        std::vector<SplinePoint> points;
        for (const Row& row : piece.rows) points.push_back(row.point);
        Spline road(std::move(points), 1);
        for (int pass = 0; pass < sketch.smoothNormals; ++pass) SplineTools::SmoothNormals(road, 0, -1, 1);
        for (size_t i = 0; i < piece.rows.size(); ++i) piece.rows[i].point.normal = road.Points()[i].normal;
        map.levelPieceDatas.push_back({std::move(road), sketch.halfWidth});
        AddSurface(node, piece.rows, sketch.halfWidth);
        AddRails(node, piece.rows, sketch.halfWidth);
    }

    map.trsFinish = &node.AddChild("FinishMark");
    map.CalculateLenghtMap();
    const float length = map.lenghtMap;
    // A circuit's line lies just before its start; a checkpoint just past it brings a car back beyond the line.
    const float finish = sketch.circuit ? length - 12 : length - sketch.finishFromEnd;
    const float wide = 2 * (sketch.halfWidth + kRailGap);
    Node& line = AddGate(node, "Finish", SampleAt(map, finish), {wide, 8, 2});
    line.tag = RaceTag::Finish;
    map.trsFinish = &line;
    map.CalculateLenghtMap();

    std::vector<std::pair<float, SpawnObjectType>> checkpoints;
    for (float at = sketch.gridDistance + 20; at < finish - 20; at += sketch.checkpointSpacing) {
        checkpoints.emplace_back(at, SpawnObjectType::every_where);
    }
    if (sketch.circuit) {
        checkpoints.emplace_back(length - 11, SpawnObjectType::every_where);
        checkpoints.emplace_back(2, SpawnObjectType::every_where);
    }
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        const auto [at, kind] = checkpoints[i];
        Node& checkpoint = AddGate(node, "Spawn_" + std::to_string(i), SampleAt(map, at), {wide, 8, 2});
        checkpoint.tag = RaceTag::Spawn;
        checkpoint.Add<SpawnObject>(kind);
    }

    for (int place = 0; place < 6; ++place) {
        const int row = place / 2;
        const int column = place % 2;
        const SplineSample at = SampleAt(map, sketch.gridDistance - float(row) * kGridRowSpacing - float(column) * 3);
        const Quat rotation = LookRotation(at.forward, at.up);
        map.startPos.push_back(&node.AddChild(
            "Grid", at.position + rotation * Vec3(column ? kGridSideOffset : -kGridSideOffset, 0, 0), rotation));
    }
    for (size_t i = 0; i < sketch.pads.size(); ++i) {
        AddPad(map, SampleAt(map, sketch.pads[i]), float(int(i % 3) - 1) * 3);
    }
    return map;
}

// The tracks

namespace {

Stretch Straight(float length, float bumps = 0) {
    return {.length = length, .bumps = bumps};
}

Stretch Bend(float radius, float degrees, float bank = 0) {
    // A bend of its radius in the middle, eased in and out.
    const float length = glm::radians(std::abs(degrees)) * radius / (1 - 0.2f);
    const float lean = degrees > 0 ? bank : -bank;
    return {.length = length, .turn = degrees, .bankFrom = lean, .bankTo = lean};
}

Stretch BankIn(float degrees, float length = 40) {
    return {.length = length, .bankFrom = 0, .bankTo = degrees};
}

Stretch BankOut(float degrees, float length = 40) {
    return {.length = length, .bankFrom = degrees, .bankTo = 0};
}

/// Up one slope and down again, over a crest of that radius.
std::vector<Stretch> Hill(float radius, float slope) {
    const auto arc = [radius](float degrees) { return glm::radians(std::abs(degrees)) * radius; };
    return {{.length = arc(slope) * 2, .climb = slope, .ease = 0.5f},
            Straight(40),
            {.length = arc(2 * slope) * 2, .climb = -2 * slope, .ease = 0.5f},
            Straight(40),
            {.length = arc(slope) * 2, .climb = slope, .ease = 0.5f}};
}

/// A loop of that radius whose exit lies `shift` metres to the right of its entry.
std::vector<Stretch> LoopOf(float radius, float shift) {
    const float length = 2 * kPi * radius / (1 - 0.15f);
    return {{.length = 30, .newPiece = true},
            {.length = length, .climb = 360, .drift = shift, .ease = 0.15f, .rails = false},
            {.length = 30, .rails = false},
            {.length = 30, .newPiece = true}};
}

/// Up an 8-degree ramp and over a gap onto a landing lower down, which leads back to the height of the run-up.
std::vector<Stretch> JumpOf(float gap) {
    return {{.length = 30, .climb = 8, .ease = 0.5f},
            Straight(12),
            {.length = 2, .gap = gap, .drop = 1.5f, .landing = -6},
            {.length = 40, .climb = 6, .ease = 0.5f}};
}

/// Metres in which the fastest car reaches its top speed from the grid.
constexpr float kRunUp = 500;

/// A flat run to the line, and beyond it room for the fastest car to brake to a halt.
Sketch Ending(Sketch sketch) {
    sketch.stretches.push_back(Straight(200 + sketch.finishFromEnd));
    return sketch;
}

void Append(std::vector<Stretch>& to, const std::vector<Stretch>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

Sketch Straight() {
    return Ending({.name = "Straight", .stretches = {Straight(kRunUp + 100, 0.06f)}});
}

Sketch Bends() {
    return Ending({.name = "Bends",
                   .stretches = {Straight(kRunUp), Bend(80, -90), Straight(60), Bend(80, 120), Straight(60),
                                 Bend(80, -30), Straight(60)}});
}

Sketch Bank() {
    return Ending(
        {.name = "Bank", .stretches = {Straight(kRunUp), BankIn(25), Bend(80, 180, 25), BankOut(25), Straight(60)}});
}

Sketch Crest() {
    Sketch sketch{.name = "Crest", .stretches = {Straight(kRunUp)}};
    Append(sketch.stretches, Hill(250, 7));
    return Ending(std::move(sketch));
}

Sketch Jump() {
    Sketch sketch{.name = "Jump", .stretches = {Straight(kRunUp)}};
    Append(sketch.stretches, JumpOf(22));
    return Ending(std::move(sketch));
}

Sketch Loop() {
    Sketch sketch{.name = "Loop", .stretches = {Straight(kRunUp)}};
    Append(sketch.stretches, LoopOf(25, 18));
    return Ending(std::move(sketch));
}

Sketch SmoothLoop() {
    Sketch sketch = Loop();
    sketch.name = "SmoothLoop";
    sketch.smoothNormals = 3;
    return sketch;
}

Sketch Circuit() {
    Sketch sketch{.name = "Circuit", .laps = 2, .circuit = true, .pads = {260, 700, 1500, 2100}};
    std::vector<Stretch>& road = sketch.stretches;
    road.push_back(Straight(160, 0.05f));
    Append(road, Hill(250, 6));
    Append(road, LoopOf(25, 18));
    road.push_back(Straight(40));
    road.push_back(BankIn(-25));
    road.push_back(Bend(90, -180, 25));
    road.push_back(BankOut(-25));
    road.push_back(Straight(80, 0.07f));
    Append(road, JumpOf(20));
    const size_t back = road.size();
    road.push_back(Straight(60));
    road.push_back(BankIn(-35));
    // The loop's exit lies to the right, so this bend is the tighter.
    const size_t lastBend = road.size();
    road.push_back(Bend(81, -180, 35));
    road.push_back(BankOut(-35));
    road.push_back(Straight(20));

    // The way back is as long as the way out, and the last bend brings the road in line with its start: a couple of
    // corrections of the sketch take the gap that the closing straight must bridge to a few centimetres.
    for (int pass = 0; pass < 3; ++pass) {
        Sketch open = sketch;
        open.circuit = false;
        const Vec3 end = Sketcher(open).Draw().back().rows.back().point.position;
        road[back].length += end.z + 40;
        const float radius = road[lastBend].length * (1 - 0.2f) / kPi - end.x / 2;
        road[lastBend] = Bend(radius, -180, 35);
    }
    return sketch;
}

std::vector<Sketch> All() {
    return {Straight(), Bends(), Bank(), Crest(), Jump(), Loop(), SmoothLoop(), Circuit()};
}

} // namespace ribbon::proving
