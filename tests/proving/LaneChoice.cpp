#include "proving/LaneChoice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/race/LevelPieceData.h"
#include "game/race/car/CarController.h"

namespace ribbon::proving {
namespace {

constexpr float kKerb = 1;         ///< metres kept from the road's edge
constexpr float kLaneStep = 0.25f; ///< metres between the lanes weighed

} // namespace

float SightRange(const CarController& car) {
    return 20 + car.speedKmPerHour / 3.6f * 1.8f;
}

float ChooseLane(const CarController& car, float range, std::span<const LaneSight> dangers,
                 std::span<const LaneSight> pads, const LaneStyle& style) {
    const float width = car.levelPieceData->roadWith - kKerb;
    float best = car.targetOffset;
    float bestCost = std::numeric_limits<float>::max();
    for (float lane = -width; lane <= width; lane += kLaneStep) {
        // A little for every metre of swerve and of straying from the middle, so that it holds a calm line.
        float cost = 0.03f * std::abs(lane - car.targetOffset) + 0.01f * std::abs(lane);
        for (const LaneSight& danger : dangers) {
            const float near = 1 - std::clamp(danger.ahead / range, 0.f, 1.f);
            const float gap = std::abs(lane - danger.offset) - (danger.half + kBotCarHalfWidth);
            if (gap < 0) {
                cost += 3 + 10 * near;
            } else if (gap < style.nearMiss) {
                cost += (style.nearMiss - gap) * style.nearMissWeight * near;
            }
        }
        for (const LaneSight& pad : pads) {
            const float near = 1 - std::clamp(pad.ahead / range, 0.f, 1.f);
            if (std::abs(lane - pad.offset) < pad.half) cost -= style.padWeight * near;
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = lane;
        }
    }
    return best;
}

} // namespace ribbon::proving
