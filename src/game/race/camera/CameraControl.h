#pragma once

#include "engine/graphics/Camera.h"
#include "game/core/SingletonAbstract.h"
#include "game/race/camera/ChaseRig.h"

namespace ribbon {

class CarController;

/// The race camera. In every fixed step it follows the player's car as `ChaseRig` works out, and it stays on between
/// races, when the prepared next race stands behind the menus.
///
/// It moves its own node, the pivot. The camera `c` rides on a child of the pivot: while the car is held on the grid
/// that child stands at a presentation pose by the car's place instead, and once the race starts it glides onto the
/// pivot. Both are drawn between their last two fixed steps, as the cars are, and so is the field of view, so that at
/// any frame rate the car holds still in the picture while the world streams past.
class CameraControl : public SingletonAbstract<CameraControl> {
public:
    /// Each fixed step glides this share of the way left onto the pivot, times the step's length in seconds: about a
    /// quarter of it a second.
    static constexpr float kGlideRate = 0.3f;
    /// How far ahead a newly prepared race looks, in metres.
    static constexpr float kResetLookAhead = 0.1f;

    /// `c` is on a child of `pivot`.
    CameraControl(Node& pivot, Camera& c);

    /// Follows `player` from now on, and comes back to it after each of its respawns. Only the first call counts.
    void Init(CarController& player);
    /// Whether the race being prepared is a boss's, whose grid has a presentation pose of its own.
    void InitData(bool isMapBoss) { _isMapBoss = isMapBoss; }
    /// Behind the car at once, for a newly prepared race.
    void Reset();
    /// Behind the car at once, looking as far ahead as its last speed asked.
    void Respawn();

    void StartNitro();
    void EndNitro();
    /// The car has crossed the line for the last time: the swing round to its front begins.
    void Finish();
    /// The direction is in the camera's own frame. A stronger shake that is still running goes on instead.
    void StartShake(Vec3 direction, float power);
    bool IsShaking() const { return rig.ShakePower() > 0; }
    /// Screens taller than 16:9 get a wider view.
    void RecalculateAspectRatioFactor();

    const FollowCarCameraParameters& followCarCameraParameters;
    Camera& c;

private:
    void FixedUpdate() override;
    void LateUpdate() override;

    /// Reads what the rig needs of the car in this step.
    void Watch();
    void Snap(std::optional<float> lookAhead);
    void Apply();
    /// Stands the camera at the grid's presentation pose while the car is held there, and otherwise glides it on.
    void MoveSecondCamera();
    void StandAtStart();

    CarController* target = nullptr;
    ChasedCar chased;
    ChaseRig rig;
    bool isEnabled = false;
    bool _isMapBoss = false;
    float fieldOfViewBeforeStep = 60; ///< degrees, drawn at the start of the last fixed step
};

/// The race camera on a new child of `parent`: its pivot, with the camera itself on a child of that.
CameraControl& AddRaceCamera(Node& parent);

} // namespace ribbon
