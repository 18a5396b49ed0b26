/*
 * Moves a prop through an endless chain in which the end of each step starts the next: Cycle
 * waits, GoOut travels and waits at the far end, ComeBack returns and calls Cycle again. Since a
 * step begins only when the one before is over, two moves never pull at the node at once.
 */
#include "game/race/props/MoveAndRotateTweening.h"

#include "engine/data/Json.h"
#include "engine/scene/Node.h"

namespace ribbon {
namespace {

Quat Turned(Vec3 degrees) {
    return Quat(glm::radians(degrees));
}

} // namespace

void MoveAndRotateSettings::Describe(Fields& fields) {
    fields("startDelay", startDelay)("timeDelay1", timeDelay1)("timeDelay2", timeDelay2)("duration", duration);
    fields("duration1", duration1)("duration2", duration2)("isTwoDuration", isTwoDuration);
    fields("firstPos", firstPos)("secondsPos", secondsPos)("firstRot", firstRot)("secondsRot", secondsRot);
    fields("easeFirst", easeFirst)("easeSeconds", easeSeconds)("isRotate", isRotate);
    // All three are checked, though a prop uses either `duration` alone or the other two.
    fields.Check(duration > 0 && duration1 > 0 && duration2 > 0, "each way must take some time");
}

MoveAndRotateTweening::MoveAndRotateTweening(Node& node, MoveAndRotateSettings settings, Node* objBox)
    : Component(node), settings(settings), objBox(objBox) {
    node.SetLocalPosition(settings.firstPos);
    node.SetLocalRotation(Turned(settings.firstRot));
    if (objBox) objBox->SetActive(false);
    // Only the first cycle has this wait. With delays of 0.6 and 1.2 and a duration of 2.6, a
    // cycle takes 0.6 + 2.6 + 1.2 + 2.6 = 7 seconds.
    After(settings.startDelay, [this] { Cycle(); });
}

void MoveAndRotateTweening::Cycle() {
    After(settings.timeDelay1, [this] {
        if (objBox) objBox->SetActive(true);
        GoOut();
    });
}

void MoveAndRotateTweening::GoOut() {
    Node& node = GetNode();
    const float seconds = settings.isTwoDuration ? settings.duration2 : settings.duration;
    Tween out = Animate(MoveTo(node, settings.secondsPos, seconds, settings.easeFirst));
    // Without `isRotate` the node keeps the `firstRot` it was given at the start.
    if (settings.isRotate) out.With(RotateTo(node, Turned(settings.secondsRot), seconds, settings.easeSeconds));
    out.OnComplete([this] { After(settings.timeDelay2, [this] { ComeBack(); }); });
}

void MoveAndRotateTweening::ComeBack() {
    Node& node = GetNode();
    const float seconds = settings.isTwoDuration ? settings.duration1 : settings.duration;
    Tween back = Animate(MoveTo(node, settings.firstPos, seconds, settings.easeSeconds));
    if (settings.isRotate) back.With(RotateTo(node, Turned(settings.firstRot), seconds, settings.easeSeconds));
    back.OnComplete([this] {
        // Hidden before the next cycle, so that it stays out of sight during `timeDelay1`.
        if (objBox) objBox->SetActive(false);
        Cycle();
    });
}

} // namespace ribbon
