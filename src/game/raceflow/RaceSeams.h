#pragma once

#include <functional>

#include "engine/math/Math.h"

namespace ribbon {

class CarController;
struct CarMovementParameters;

/// What the race manager asks of the race camera, which follows the player's car. The camera fills it in when it is
/// made; an entry left empty is not called, and a race runs without a camera that follows it.
struct RaceCameraHooks {
    std::function<void(bool isMapBoss)> setMapBoss; ///< CameraControl.isMapBoss: its start pose for a boss's grid
    std::function<void()> init;    ///< CameraControl.Init: takes the player's car, whose respawns then call `respawn`
    std::function<void()> respawn; ///< CameraControl.Respawn: behind the car at once
    std::function<void()> reset;   ///< CameraControl.Reset: at the start, for the next race

    // What the player's car sets off, passed on from its own hooks
    std::function<void(Vec3 direction, float power)> startShake; ///< StartShake, the direction in its own frame
    std::function<void()> startNitro;                            ///< StartNitro
    std::function<void()> endNitro;                              ///< EndNitro
    std::function<void()> finish;                                ///< Finish: the swing round at the line
};

/// The speed blur at the edges of the view, which runs only while a race does.
struct RaceBlurHooks {
    std::function<void(float width, float strength)> setMat; ///< BlurManager.SetMat
    std::function<void(bool shown)> setActive;               ///< its object
};

/// What the race manager asks of the rivals' drivers and their difficulty tiers. Rival `i` drives `enemyArray[i]`;
/// on a boss stage rival 0 is the boss. Without `initDriver` the rivals stand on the grid until the start, and then sit
/// the race out.
struct RivalHooks {
    /// AIEnemyManager.CreateNewDataDifficult: the tiers of the current stage, for the race being prepared
    std::function<void()> createNewDataDifficult;
    /// AIEnemyManager.CreateDataDifficultSuperKart: the tiers of the kart stage to race next
    std::function<void()> createDataDifficultSuperKart;
    /// InitDataAIEnemy for one rival: its driver's dataAIvsObstacles from AIEnemyManager.GetDifficult, or
    /// GetDifficultBoss for the boss
    std::function<void(int rival, bool isBoss)> initDataAIEnemy;
    /// A handling drawn from AIDifficultManager.carMovementParameters, its first one for the boss; null keeps the car's
    std::function<const CarMovementParameters*(bool isBoss)> drawMovementParameters;
    /// EnemyControl.Init(show, isBoss): the driver takes its tier's handling and top speed
    std::function<void(int rival, bool isBoss)> initDriver;
    /// EnemyControl.timeBehindPlayer = 0, at the start
    std::function<void(int rival)> resetTimeBehindPlayer;
    /// EnemyControl.ChangeMaxSpeed, after the garage changed the player's car
    std::function<void(int rival)> changeMaxSpeed;
    /// NameTagControl: shows a rival's tag with the name and flag of that profile, or hides it
    std::function<void(CarController& car, bool shown, int indexInfo)> nameTag;
};

} // namespace ribbon
