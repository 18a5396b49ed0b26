/*
 * Gives a simulated driver its view of the road: SeeDangers lists the obstacles ahead within a
 * range, and IsBlocked tells whether one of them stands in a given lane. Both measure sideways in
 * the road's own frame, so a bend does not shift the lanes.
 */
#include "proving/DangerSight.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"

namespace ribbon::proving {
namespace {

/// Metres beyond the road's edge that a driver watches, for traffic that is about to pull out across it.
constexpr float kWatchedVerge = 34;

} // namespace

std::vector<HazardSight> SeeDangers(const CarController& car, float range) {
    std::vector<HazardSight> seen;
    const RoadFrame road = RoadFrame::Of(car.curentSameple);
    const float width = car.levelPieceData->roadWith + kWatchedVerge;
    const OrientedBox box{road.PointToWorld({0, 1.5f, 0}), {width, 1.5f, 0.5f}, road.rotation};
    // From km/h to metres per second: 90 becomes 25.
    const float speed = car.speedKmPerHour / 3.6f;
    for (const Collider* hit : Physics().BoxCast(box, range, MaskOf(RaceLayer::Obstacle))) {
        // Drops what yields no sight and what is level with the car or behind it.
        if (auto sight = HazardSight::Of(*hit, road, speed, range); sight && sight->ahead > 0) seen.push_back(*sight);
    }
    return seen;
}

bool IsBlocked(const std::vector<HazardSight>& dangers, float lane, float carHalfWidth) {
    return std::ranges::any_of(dangers, [&](const HazardSight& danger) {
        // Two half widths must fit between the centres: with 1 and 1 around a danger at 2, lane
        // 0.5 is blocked and lane 0, just touching, is free.
        return std::abs(lane - danger.offset) < danger.half + carHalfWidth;
    });
}

} // namespace ribbon::proving
