#pragma once

#include "engine/core/Enum.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "game/race/RaceTags.h"

namespace ribbon {

class CarController;
struct DataAIvsObstacles;
struct RoadProjectData;

RIBBON_ENUM(EnemyState, normal, obstacle);

/// Drives a rival's car, which its car controller moves as it moves the player's. Every frame it decides whether the
/// car accelerates and where across the road it steers, and how it keeps up with the player: a bonus on its top speed
/// while it is behind, a brake while it is far ahead or near the finish, a hold at its top speed once it has been
/// behind for long, and a jump to just behind the player when it has fallen far back. It gives way to what it finds
/// in a box swept ahead of it: obstacles by a swerve to one side, other cars by moving beside them. How well it does
/// all this is its tuning, `dataAIvsObstacles`.
///
/// Gaps are the rival's lead on the player in metres over the whole race, negative behind. The per-frame step is
/// here; the two sweeps and the jump are in EnemyControlAvoid.
class EnemyControl : public Component {
public:
    EnemyControl(Node& node, CarController& carController, const CarController& player);

    /// Readies the rival for a race with its tuning: shows its car when asked, forgets the last race, and gives the car
    /// the tuning's handling and top speed.
    void Init(bool isShowEnemy, bool isBoss);
    /// The base top speed of the player's selected car, with the tuning's addition.
    void ChangeMaxSpeed();
    /// At the start: the rival has been neither behind nor ahead.
    void SetStart();

    const DataAIvsObstacles* dataAIvsObstacles = nullptr; ///< set by the race manager before `Init`
    CarController& carController;
    const CarController& player;

    double lastTimeAvoidObstacle = 0; ///< game time until which no dodge starts
    bool isLowAvoid = false;          ///< it is far ahead of the player
    EnemyState enemyState = EnemyState::normal;
    LayerMask layerMask = MaskOf(RaceLayer::Obstacle); ///< of the obstacle sweep
    LayerMask layerMaskCar = MaskOf(RaceLayer::Car);   ///< of the car sweep
    float speedDown = 30;                              ///< km/h a second shed while it eases off after a dodge
    float timeBehindPlayer = 0;                        ///< seconds without a break
    bool _isBoss = false;

private:
    void Update() override;
    void KeepUp(float gap);
    void CatchUp(float gap, float toFinish);
    void Drive(float gap);
    bool PlayerSlowsRivals() const;

    // EnemyControlAvoid
    void CheckAvoidObstacle();
    void CheckAvoidObstaclePlayer();
    /// Asks the car to jump to just behind the player, where that is a fair place to land.
    void JumpBehindPlayer();
    bool IsFairLanding(const RoadProjectData& landing) const;

    const DataAIvsObstacles& Tuning() const { return *dataAIvsObstacles; }
};

} // namespace ribbon
