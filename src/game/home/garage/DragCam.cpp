#include "game/home/garage/DragCam.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Motion.h"
#include "engine/ui/Pointer.h"

namespace ribbon {
namespace {

constexpr float kPortrait = 0.5625f; ///< 9:16, the shape the showroom is framed for
constexpr float kTurnSeconds = 2;
constexpr float kFrameSeconds = 0.45f;
/// Metres of distance for each unit that the framing rule gives, for cars of our size.
constexpr float kDistanceScale = 1.9f;

struct Framing {
    float fieldOfView; ///< degrees, vertical
    float lensShift;   ///< how far up the picture the car stands, 1 being half the picture
    float zoom;        ///< times the distance that suits the screen
};

/// The car stands in the upper part of the screen, above what the tab shows: a little higher and further over the
/// upgrade panel, which takes more room, and alone in the middle during a show. On a screen taller than 9:16 the field
/// of view keeps its width, so that the car is as wide as on any phone; on a wider one, where the views keep to the
/// middle, it keeps its height.
Framing FramingOf(DragCam::View view) {
    const Vec2 screen = Input().ScreenSize();
    const float fieldOfView = std::max(1.f, (screen.y / screen.x) / 1.7777778f) * 60;
    switch (view) {
        case DragCam::View::Upgrade: return {fieldOfView, 0.42f, 1.12f};
        case DragCam::View::Show: return {fieldOfView, 0.1f, 1};
        default: return {fieldOfView, 0.34f, 1};
    }
}

} // namespace

DragCam::DragCam(Node& pivot, Camera& camera)
    : Component(pivot), objCam(camera), xAngle(rotationDefault.y), yAngle(rotationDefault.x) {
    pivot.SetLocalRotation(Euler(rotationDefault));
    ZoomCam();
    const Framing framing = FramingOf(view);
    objCam.fieldOfView = framing.fieldOfView;
    objCam.lensShift.y = framing.lensShift;
    zoom = framing.zoom;
}

void DragCam::ResetCam() {
    xAngle = rotationDefault.y;
    yAngle = rotationDefault.x;
    ZoomCam();
}

void DragCam::JumpToStart() {
    ResetCam();
    isDragging = false;
    GetNode().SetLocalRotation(Euler({yAngle, xAngle, 0}));
}

void DragCam::ZoomCam() {
    const Vec2 screen = Input().ScreenSize();
    const float aspect = screen.x / screen.y;
    const float r = aspect < kPortrait ? kPortrait / aspect : aspect / kPortrait;
    SetPosCam((r == 1 ? 5.4f : r + 5) * kDistanceScale * zoom);
}

void DragCam::SetPosCam(float distance) {
    objCam.GetNode().SetLocalPosition({0, 0, -distance});
}

void DragCam::SetView(View value) {
    view = value;
    const Framing to = FramingOf(view);
    const Framing from{objCam.fieldOfView, objCam.lensShift.y};
    frame = Animate(Between(
                        0.f, 1.f, kFrameSeconds,
                        [this, from, to](float t) {
                            objCam.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t;
                            objCam.lensShift.y = from.lensShift + (to.lensShift - from.lensShift) * t;
                        },
                        Ease::InOutCubic))
                .Unscaled();
}

void DragCam::SetCamRotate(Action onDone) {
    isUpdate = false;
    Node& pivot = GetNode();
    const Quat from = pivot.LocalRotation();
    const Quat to = Euler(rotationTarget);
    turn = Animate(Between(0.f, 1.f, kTurnSeconds, [&pivot, from, to](float t) {
               pivot.SetLocalRotation(glm::slerp(from, to, t));
           })).OnComplete([this, onDone = std::move(onDone)] {
        isUpdate = true;
        xAngle = rotationTarget.y;
        yAngle = rotationTarget.x;
        if (onDone) onDone();
    });
}

void DragCam::BeginDrag(Vec2 at) {
    isDragging = true;
    previousTouchPos = at;
}

void DragCam::Drag(Vec2 at) {
    if (!isDragging) return;
    Rotate(at - previousTouchPos);
    previousTouchPos = at;
}

void DragCam::Rotate(Vec2 pixels) {
    // In units of a screen 1080 wide, so that a swipe turns as far on every phone.
    const Vec2 units = pixels * (1080 / Input().ScreenSize().x);
    const float seconds = Clock().Delta(TimeBase::Unscaled);
    xAngle += units.x * rotateSpeed * seconds;
    yAngle = std::clamp(yAngle + units.y * verticalSpeed * seconds, yMinLimit, yMaxLimit);
}

void DragCam::LateUpdate() {
    if (!isUpdate) return;
    Node& pivot = GetNode();
    const float share = std::min(1.f, rotateSpeed * Clock().Delta(TimeBase::Unscaled));
    pivot.SetLocalRotation(glm::slerp(pivot.LocalRotation(), Euler({yAngle, xAngle, 0}), share));
}

} // namespace ribbon
