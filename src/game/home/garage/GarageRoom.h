#pragma once

#include "engine/animation/NodeAnimator.h"
#include "engine/particles/ParticleEffect.h"
#include "game/cars/CarRender.h"
#include "game/home/garage/DragCam.h"

namespace ribbon {

/// The showroom of the garage, a world of its own: a lit room with a turntable in the middle, a lift in one corner for
/// the transforms, and the orbit camera. The garage puts it up the first time it opens, and its camera fills the
/// window for as long as the garage is shown.
class GarageRoom : public Component {
public:
    explicit GarageRoom(Node& node);

    void SetShown(bool value) { GetNode().SetActive(value); }
    /// Each opening shows the car at its showroom angle, whatever the turntable and the camera were left at.
    void Present();
    bool IsShown() const { return GetNode().IsActive(); }
    /// The turntable turns slowly unless a show needs the car where it is.
    void SetSpinning(bool value);

    Node& turntable;
    Node& carHolder; ///< the car on the turntable, which the show drives to the lift and back
    CarRender& car;
    Node& lift; ///< the part of the lift that rises
    Node& rig;  ///< follows the car as it moves; the pivot turns on it
    Camera& camera;
    DragCam& dragCam;
    ParticleEffect& parCarUpdating;  ///< while a car is rebuilt
    ParticleEffect& particleUpgrade; ///< a stat raised
    NodeAnimator& animCar;
    NodeAnimator& animGarage;

private:
    void Update() override;

    bool spinning = true;
    Tween settle;
};

} // namespace ribbon
