/*
 * Cycles one object through growing in, following a spline and shrinking away. The spline's end
 * signal calls EndMove, which schedules Appear, and Appear restarts the follower, so the loop
 * feeds itself. The pending wait and the size change are each stopped before they are replaced, so
 * a reset cuts off whatever was running.
 */
#include "game/race/hazards/ObjMoveSplinefollow.h"

#include "engine/spline/SplineFollower.h"

namespace ribbon {
namespace {

constexpr float kStartPause = 0.1f; ///< seconds, unscaled

} // namespace

ObjMoveSplinefollow::ObjMoveSplinefollow(Node& node, SplineFollower& spl, Node& objMove)
    : Component(node), spl(spl), objMove(objMove) {
    spl.onEndReached.Connect(*this, [this] { EndMove(); });
}

void ObjMoveSplinefollow::Init() {
    grow.Stop();
    objMove.SetLocalScale(Vec3(0));
    spl.Restart(0);
    spl.follow = false;
    Appear(timeDelayStart);
}

void ObjMoveSplinefollow::StartFollow() {
    spl.follow = false;
    spl.Restart(0);
    c.Stop();
    c = AfterUnscaled(kStartPause, [this] { spl.follow = true; });
}

void ObjMoveSplinefollow::EndMove() {
    grow.Stop();
    spl.follow = false;
    // The object coasts on in the direction it faces while it shrinks: a followSpeed of 10 and a
    // timeAppear of 0.5 carry it 5 units further.
    const Vec3 onward = objMove.LocalPosition() + objMove.LocalRotation() * kForward * (spl.followSpeed * timeAppear);
    grow = Animate(ScaleTo(objMove, Vec3(0), timeAppear)).With(MoveTo(objMove, onward, timeAppear));
    // The wait counts from the start of the shrink, so timeAppear is added to leave the whole
    // timeDelay after it: 0.5 + 1 = 1.5 seconds by default.
    Appear(timeAppear + timeDelay);
}

void ObjMoveSplinefollow::ComeAgain() {
    grow.Stop();
    spl.follow = false;
    objMove.SetLocalScale(Vec3(0));
    Appear(timeDelay);
}

void ObjMoveSplinefollow::Appear(float delay) {
    c.Stop();
    const auto appear = [this] {
        grow.Stop();
        objMove.SetActive(true);
        grow = Animate(ScaleTo(objMove, Vec3(1), timeAppear));
        spl.Restart(0);
        spl.follow = true;
    };
    if (delay <= 0) {
        appear();
    } else {
        c = After(delay, appear);
    }
}

} // namespace ribbon
