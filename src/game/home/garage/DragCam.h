#pragma once

#include "engine/graphics/Camera.h"

namespace ribbon {

/// The garage's orbit camera. Its node is the pivot, at the car, and its rotation is the orbit; the camera stands
/// behind it at a distance that suits the screen's shape. A drag over the showroom swings it round the car and tilts
/// it within limits, and it follows smoothly.
class DragCam : public Component {
public:
    /// What the camera is framed for: the car above the lists or above the upgrade panel, or alone on the screen
    /// during a show.
    enum class View { Garage, Upgrade, Show };

    DragCam(Node& pivot, Camera& camera);

    /// Back to the angles it starts from, at the distance that suits the screen.
    void ResetCam();
    /// As `ResetCam`, but there at once rather than swinging back: for an opening, which shows the car as it stands.
    void JumpToStart();
    /// Turns, in two seconds, to look at the lift, then runs `onDone`. Drags meanwhile are forgotten.
    void SetCamRotate(Action onDone);
    void ZoomCam();
    void SetPosCam(float distance);
    void SetView(View view);

    /// A finger on the showroom, in pixels.
    void BeginDrag(Vec2 at);
    void Drag(Vec2 at);
    void EndDrag() { isDragging = false; }

    Vec3 rotationDefault{13, 142, 0}; ///< degrees: tilt, turn, roll
    Vec3 rotationTarget{18, 112, 0};  ///< the show's viewpoint, toward the lift
    float rotateSpeed = 10;           ///< degrees a unit of drag a second, and the rate at which it follows
    float verticalSpeed = 5;          ///< degrees a unit of drag a second
    float yMinLimit = -20;            ///< degrees
    float yMaxLimit = 80;

    float XAngle() const { return xAngle; }
    float YAngle() const { return yAngle; }

private:
    void LateUpdate() override;
    void Rotate(Vec2 pixels);

    Camera& objCam;
    float xAngle; ///< the wanted turn, degrees
    float yAngle; ///< the wanted tilt, degrees
    bool isDragging = false;
    Vec2 previousTouchPos{0};
    bool isUpdate = true; ///< false while the show's turn moves the pivot
    View view = View::Garage;
    float zoom = 1; ///< of the current framing
    Tween turn;
    Tween frame;
};

} // namespace ribbon
