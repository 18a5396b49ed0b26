#include "game/race/LevelMapControl.h"

namespace ribbon {

void LevelMapControl::CalculateLenghtMap() {
    lenghtMap = GetCurrentLenght(int(levelPieceDatas.size()), 0);
    lenghtFinish = GetCurrentLenght(trsFinish->Position());
}

namespace {

constexpr float kProjectionSlack = 0.01f; ///< metres

} // namespace

RoadProjectData LevelMapControl::Project(Vec3 position) const {
    // Metres from the place to the box of a piece's road; none of the piece's places lies nearer.
    const auto outside = [&](int i) {
        const Bounds& extent = levelPieceDatas[i].roadSpline.Extent();
        return extent.IsEmpty() ? 0 : glm::length(position - glm::clamp(position, extent.min, extent.max));
    };
    RoadProjectData nearest;
    float best = kInfinity;
    // Of two pieces as near, the earlier is the answer, as if each piece were tried in driving order.
    const auto consider = [&](int i) {
        const SplineSample sample = levelPieceDatas[i].roadSpline.Project(position);
        const float distance = glm::distance(sample.position, position);
        if (distance < best || (distance == best && i < nearest.index)) {
            nearest = {sample, &levelPieceDatas[i], i};
            best = distance;
        }
    };

    // The piece whose box lies nearest is tried first, so that the nearest distance is short from the start and the
    // others are passed by. A piece whose every place lies further than that cannot be nearer; the slack covers
    // rounding.
    int first = -1;
    float firstOutside = kInfinity;
    for (int i = 0; i < std::ssize(levelPieceDatas); ++i) {
        if (const float away = outside(i); first < 0 || away < firstOutside) {
            first = i;
            firstOutside = away;
        }
    }
    if (first < 0) return nearest;
    consider(first);
    for (int i = 0; i < std::ssize(levelPieceDatas); ++i) {
        if (i != first && outside(i) <= best + kProjectionSlack) consider(i);
    }
    return nearest;
}

float LevelMapControl::GetCurrentLenght(int index, double percent) const {
    float sum = 0;
    for (int i = 0; i <= index && i < std::ssize(levelPieceDatas); ++i) {
        sum += i < index ? levelPieceDatas[i].GetLenght() : GetLengthPerPiece(i, percent);
        if (i > 0) sum += glm::distance(levelPieceDatas[i - 1].GetEndPos(), levelPieceDatas[i].GetStartPos());
    }
    return sum;
}

float LevelMapControl::GetCurrentLenght(Vec3 position) const {
    const RoadProjectData place = Project(position);
    return GetCurrentLenght(place.index, place.splineSample.percent);
}

float LevelMapControl::GetLengthPerPiece(int indexPiece, double percent) const {
    return levelPieceDatas[indexPiece].roadSpline.CalculateLength(0, percent);
}

const LevelPieceData* LevelMapControl::GetLevelPiece(int index) const {
    return index + 1 < std::ssize(levelPieceDatas) ? &levelPieceDatas[index + 1] : nullptr;
}

SplineSample LevelMapControl::GetLookAtTargetPointOver(float distance, int indexLevelPiece, Vec3 pos) const {
    const LevelPieceData* next = GetLevelPiece(indexLevelPiece);
    if (!next) {
        SplineSample end = levelPieceDatas[indexLevelPiece].GetEndSample();
        end.position += end.forward * distance;
        return end;
    }
    if (next->GetLenght() < distance) {
        return GetLookAtTargetPointOver(distance - next->GetLenght(), indexLevelPiece + 1, next->GetEndPos());
    }
    const Spline& road = next->roadSpline;
    return road.Evaluate(road.Travel(road.Project(pos).percent, distance));
}

LevelMapControl::Target LevelMapControl::GetPosWithNextDistance(int indexPiece, double percent, float distance,
                                                                Vec3 localPos) const {
    const Spline& road = levelPieceDatas[indexPiece].roadSpline;
    const float overshoot = std::max(0.f, distance - road.CalculateLength(percent, 1));
    const SplineSample sample = road.Evaluate(road.Travel(percent, distance));
    return {sample.TransformPoint(localPos + kForward * overshoot), sample.forward};
}

RoadProjectData LevelMapControl::GetRoadDataBack(const RoadProjectData& from, float distance) const {
    int index = from.index;
    float along = GetLengthPerPiece(index, from.splineSample.percent) - distance;
    if (along < 0 && index > 0) along += levelPieceDatas[--index].GetLenght();
    const Spline& road = levelPieceDatas[index].roadSpline;
    return {road.Evaluate(road.Travel(0, along)), &levelPieceDatas[index], index};
}

} // namespace ribbon
