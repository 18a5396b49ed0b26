#include "game/race/track/RoadLayout.h"

#include "engine/spline/SplineTools.h"

namespace ribbon {
namespace {

constexpr float kRowSpacing = 2; ///< metres
constexpr float kBankEase = 40;  ///< metres over which a lean comes and goes, at least, half of it before the bend
/// Metres squared over metres of rise: eased over at least the root of this, a rise makes no crest tighter than 250 m.
constexpr float kLiftEasing = 1700;
constexpr float kClosingSlack = 1; ///< metres by which a circuit may miss its start; the rest is spread over it
constexpr float kLoopMargin = 10;  ///< metres between the sides of a loop, beyond the road's width

Vec3 HeadingOf(float yaw) {
    return {std::sin(yaw), 0, std::cos(yaw)};
}

Vec3 RightOf(float yaw) {
    return {std::cos(yaw), 0, -std::sin(yaw)};
}

float Smoothstep(float x) {
    x = Clamp01(x);
    return x * x * (3 - 2 * x);
}

/// Height over the start of a piece, and its slope, at the share `x` of its length over the ground.
struct Profile {
    float height;
    float slope;
};

Profile ProfileOf(const TrackPiece& piece, float x) {
    const float length = piece.GroundLength();
    Profile profile{
        piece.rise * (1 - std::cos(kPi * x)) / 2 + piece.crest * std::pow(std::sin(kPi * x), 2.f),
        piece.rise * kPi / (2 * length) * std::sin(kPi * x) + piece.crest * kPi / length * std::sin(2 * kPi * x)};
    const float steepest = glm::radians(piece.angle);
    if (piece.kind == PieceKind::ramp) {
        profile.height -= length / steepest * std::log(std::cos(steepest * x));
        profile.slope += std::tan(steepest * x);
    } else if (piece.kind == PieceKind::landing) {
        profile.height += length / steepest * (std::log(std::cos(steepest)) - std::log(std::cos(steepest * (1 - x))));
        profile.slope -= std::tan(steepest * (1 - x));
    }
    return profile;
}

/// Up across the direction of travel, as near to the sky as it can be.
Vec3 UprightAcross(Vec3 forward) {
    return Normalized(kUp - forward * glm::dot(kUp, forward), kUp);
}

} // namespace

RoadLayout::RoadLayout(const TrackFile& track) : width(track.width), closed(track.laps > 1) {
    Lay(track);
    if (closed) Close(track.path);
    Lean(track);
}

void RoadLayout::Lay(const TrackFile& track) {
    Vec3 place(0);
    float yaw = 0; // radians, from +z toward +x
    bool broken = true;
    firstRows.clear();
    const auto addRow = [&](int piece, Vec3 position, Vec3 forward, float bend) {
        rows.push_back({.position = position,
                        .forward = Normalized(forward, HeadingOf(yaw)),
                        .heading = HeadingOf(yaw),
                        .bend = bend,
                        .piece = piece});
    };

    for (int i = 0; i < std::ssize(track.pieces); ++i) {
        const TrackPiece& piece = track.pieces[i];
        if (piece.kind == PieceKind::gap) {
            if (rows.empty()) throw ContentError(track.path + ": a track cannot begin with a gap");
            firstRows.push_back(int(rows.size()) - 1);
            place = rows.back().position + HeadingOf(yaw) * piece.length - Vec3(0, piece.drop, 0);
            broken = true;
            continue;
        }
        if (broken) {
            if (!rows.empty()) segments.back().end = int(rows.size());
            segments.push_back({int(rows.size()), 0});
            const float slope = piece.kind == PieceKind::loop ? 0 : ProfileOf(piece, 0).slope;
            addRow(i, place, HeadingOf(yaw) + Vec3(0, slope, 0), 0);
            broken = false;
        }
        firstRows.push_back(int(rows.size()) - 1);

        if (piece.kind == PieceKind::loop) {
            const float across = (piece.across > 0 ? piece.across : 2 * width + kLoopMargin) * float(piece.side);
            const Vec3 ahead = HeadingOf(yaw);
            const Vec3 aside = RightOf(yaw);
            const int steps = int(std::ceil(2 * kPi * piece.radius / kRowSpacing));
            // The loop is a ring stood on its edge across the road's way, beginning at its foot, and pulled aside as
            // it goes round so that it comes out beside where it went in. The ring lies level about the origin from
            // +x round toward +z, with its normals toward its centre: +x turns into down and +z into ahead.
            Spline ring;
            SplineTools::CreateCustomStartCircle(ring, {.numberOfPoints = steps, .radius = piece.radius}, Vec3(0));
            const auto stand = [&](Vec3 level) { return -kUp * level.x + ahead * level.z; };
            const Vec3 centre = place + kUp * piece.radius;
            for (int k = 1; k <= steps; ++k) {
                const SplinePoint& point = ring.Points()[k % steps];
                const float x = float(k) / float(steps);
                const Vec3 inward = stand(point.normal);
                const float rise = 1 - glm::dot(inward, kUp); // 1 - the cosine of the angle gone round
                const Vec3 pulled = aside * (across * (x - std::sin(2 * kPi * x) / (2 * kPi)));
                const Vec3 position = centre + stand(point.position) + pulled;
                const Vec3 tangent = glm::cross(aside, inward) * piece.radius + aside * (across * rise / (2 * kPi));
                const Vec3 forward = Normalized(tangent);
                addRow(i, position, forward, 0);
                rows.back().up = Normalized(inward - forward * glm::dot(inward, forward), kUp);
                rows.back().inLoop = k < steps;
            }
            place = rows.back().position;
            continue;
        }

        const float length = piece.GroundLength();
        const int steps = std::max(1, int(std::ceil(length / kRowSpacing)));
        const float side = float(piece.side);
        const Vec3 centre = place + RightOf(yaw) * (side * piece.radius);
        const float startYaw = yaw;
        for (int k = 1; k <= steps; ++k) {
            const float x = float(k) / float(steps);
            const float s = length * x;
            const Profile profile = ProfileOf(piece, x);
            Vec3 position = place + HeadingOf(startYaw) * s;
            if (piece.kind == PieceKind::bend) {
                yaw = startYaw + side * s / piece.radius;
                position = centre - RightOf(yaw) * (side * piece.radius);
            }
            position.y = place.y + profile.height;
            addRow(i, position, HeadingOf(yaw) + Vec3(0, profile.slope, 0),
                   piece.kind == PieceKind::bend ? side / piece.radius : 0);
        }
        place = rows.back().position;
    }
    segments.back().end = int(rows.size());
    if (broken) throw ContentError(track.path + ": a track cannot end with a gap");
    Measure();
}

void RoadLayout::Measure() {
    // Each segment measures its own rows; a gap adds the straight line across it.
    float travelled = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        travelled += glm::distance(rows[i - 1].position, rows[i].position);
        rows[i].distance = travelled;
    }
    pieceStarts.clear();
    for (const int first : firstRows) pieceStarts.push_back(rows[first].distance);
    pieceStarts.push_back(Length());
}

void RoadLayout::Close(const std::string& path) {
    const Vec3 miss = rows.front().position - rows.back().position;
    const float turn =
        glm::degrees(std::acos(std::clamp(glm::dot(rows.front().heading, rows.back().heading), -1.f, 1.f)));
    if (glm::length(miss) > kClosingSlack || turn > 2) {
        throw ContentError(fmt::format(
            "{}: a track of several laps must end where it begins; it ends {:.1f} m away, "
            "at ({:.1f}, {:.1f}, {:.1f}), turned {:.1f} degrees",
            path, glm::length(miss), rows.back().position.x, rows.back().position.y, rows.back().position.z, turn));
    }
    for (RoadRow& row : rows) row.position += miss * (row.distance / Length());
    rows.back().position = rows.front().position;
    Measure();
}

void RoadLayout::Lean(const TrackFile& track) {
    // A bank turns the road about its lower edge, which stays where the level road would lie, so that the road never
    // sinks into the land. The middle rises with the lean, so the steeper the lean the longer it takes to come, or
    // the rise would throw the cars into the air.
    const float edge = width + kShoulder + kBarrierDepth;
    const auto easeOf = [&](const TrackPiece& piece) {
        const float lift = piece.kind == PieceKind::bend ? edge * std::sin(glm::radians(std::abs(piece.bank))) : 0;
        return std::max(kBankEase, std::sqrt(kLiftEasing * lift)) / 2;
    };

    // Each piece holds its own lean over its middle; between two middles the lean eases from one to the next.
    std::vector<std::pair<float, float>> holds; // metres along, degrees
    const auto& pieces = track.pieces;
    for (int i = 0; i < std::ssize(pieces); ++i) {
        if (pieces[i].kind == PieceKind::gap) continue;
        const float start = PieceStart(i);
        const float end = PieceEnd(i);
        const bool afterPiece = i > 0 && pieces[i - 1].kind != PieceKind::gap;
        const bool beforePiece = i + 1 < std::ssize(pieces) && pieces[i + 1].kind != PieceKind::gap;
        const float easeIn =
            std::min(std::max(easeOf(pieces[i]), afterPiece ? easeOf(pieces[i - 1]) : 0), (end - start) / 2);
        const float easeOut =
            std::min(std::max(easeOf(pieces[i]), beforePiece ? easeOf(pieces[i + 1]) : 0), (end - start) / 2);
        const float lean = pieces[i].kind == PieceKind::bend ? pieces[i].bank * float(pieces[i].side) : 0;
        holds.emplace_back(start + easeIn, lean);
        holds.emplace_back(end - easeOut, lean);
    }

    for (RoadRow& row : rows) {
        const auto next = std::ranges::upper_bound(holds, row.distance, {}, &std::pair<float, float>::first);
        if (next == holds.begin()) {
            row.bank = next->second;
        } else if (next == holds.end()) {
            row.bank = holds.back().second;
        } else {
            const auto& [from, before] = *(next - 1);
            row.bank = Lerp(before, next->second, Smoothstep(InverseLerp(from, next->first, row.distance)));
        }
        if (!row.inLoop) row.position.y += edge * std::sin(glm::radians(std::abs(row.bank)));
    }

    // The rise changes the slope, and with it the frame of every row.
    for (const RoadSegment& segment : segments) {
        for (int i = segment.first; i < segment.end; ++i) {
            RoadRow& row = rows[i];
            if (row.inLoop || row.bank == 0) continue;
            const Vec3 behind = rows[std::max(i - 1, segment.first)].position;
            const Vec3 ahead = rows[std::min(i + 1, segment.end - 1)].position;
            row.forward = Normalized(ahead - behind, row.forward);
        }
    }
    for (RoadRow& row : rows) {
        if (row.inLoop) continue;
        const Vec3 upright = UprightAcross(row.forward);
        const Vec3 right = glm::cross(upright, row.forward);
        const float lean = glm::radians(row.bank);
        row.up = upright * std::cos(lean) + right * std::sin(lean);
    }
    Measure();
}

int RoadLayout::RowAt(float distance) const {
    const auto next = std::ranges::upper_bound(rows, distance, {}, &RoadRow::distance);
    return std::clamp(int(next - rows.begin()) - 1, 0, int(rows.size()) - 1);
}

SplineSample RoadLayout::At(float distance) const {
    const int i = RowAt(distance);
    const RoadRow& from = rows[i];
    if (i + 1 >= std::ssize(rows)) return {from.position, from.up, from.forward, 1, 1};
    const RoadRow& to = rows[i + 1];
    const float t = InverseLerp(from.distance, to.distance, distance);
    const bool acrossGap = std::ranges::any_of(segments, [&](const RoadSegment& s) { return s.first == i + 1; });
    const Vec3 position = Lerp(from.position, to.position, t);
    if (acrossGap) return {position, from.up, Normalized(to.position - from.position, from.forward), 1, 0};
    return {position, Normalized(Lerp(from.up, to.up, t), from.up),
            Normalized(Lerp(from.forward, to.forward, t), from.forward), 1, 0};
}

SplineSample RoadLayout::Level(float distance) const {
    SplineSample sample = At(distance);
    const RoadRow& row = rows[RowAt(distance)];
    sample.forward = row.heading;
    sample.up = kUp;
    return sample;
}

std::vector<Spline> RoadLayout::Splines() const {
    std::vector<Spline> splines;
    for (const RoadSegment& segment : segments) {
        std::vector<SplinePoint> points;
        for (int i = segment.first; i < segment.end; ++i) points.push_back({rows[i].position, rows[i].up, 1});
        splines.emplace_back(std::move(points), 1);
    }
    return splines;
}

} // namespace ribbon
