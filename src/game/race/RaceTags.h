#pragma once

#include "engine/physics/LayerMask.h"

namespace ribbon {

/// What a contact with a node means to a car.
namespace RaceTag {
// Solids
inline constexpr const char* Player = "Player"; ///< every race car, the rivals too
inline constexpr const char* Road = "Road";
inline constexpr const char* TargetDestroy = "TargetDestroy"; ///< the tank's targets; deadly
inline constexpr const char* ObstacleNoDie = "ObstacleNoDie"; ///< knocked aside

// Solids or triggers
inline constexpr const char* Wall = "Wall";                 ///< deadly, unless a shield smashes it; never a side rail
inline constexpr const char* WallNoRender = "WallNoRender"; ///< deadly, whatever the shield

// Triggers
inline constexpr const char* ActiveEffect = "activeEffect";
inline constexpr const char* ActiveAnim = "activeAnim";
inline constexpr const char* ActiveAnimDelay = "activeanimDelay";
inline constexpr const char* CoinMachine = "CoinMachine";
inline constexpr const char* ActiveSnow = "ActiveSnow";
inline constexpr const char* DeActiveSnow = "DeActiveSnow";
inline constexpr const char* WeaponCollect = "WeaponCollect";
inline constexpr const char* SpeedPad = "increasespeedroad";
inline constexpr const char* Finish = "Finish";
inline constexpr const char* SoundEndGame = "SoundEndGame";
inline constexpr const char* FinishDestroyMap = "FinishDestroyMap";
inline constexpr const char* FinishTryCar = "FinishTryCar";
inline constexpr const char* Spawn = "Spawn"; ///< a checkpoint, whose node's name ends in "_" and its index
inline constexpr const char* BoxSecret = "BoxSecret";
} // namespace RaceTag

/// Which casts find a node. Set a node's layer before its collider first meets anything.
namespace RaceLayer {
inline constexpr int Default = 0;  ///< checkpoints, the finish, and whatever else no driver looks out for
inline constexpr int Pickup = 3;   ///< worth steering for: pads, coins, item boxes, ammunition
inline constexpr int Road = 6;     ///< carries wheels, and is "the road" to a car above it
inline constexpr int Car = 7;
inline constexpr int Obstacle = 8; ///< worth steering round: everything deadly, solid or trigger
inline constexpr int Rail = 9;
inline constexpr int Debris = 10;  ///< loose pieces, and what is only knocked aside
inline constexpr int OffRoad = 14; ///< carries wheels, but a car above it has left the road

inline constexpr LayerMask Ground = MaskOf(Road, OffRoad);
} // namespace RaceLayer

} // namespace ribbon
