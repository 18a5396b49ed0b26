/*
 * Keeps a target and a flag, and on each frame with the flag set turns the turret part of the way
 * toward its aim.
 */
#include "game/race/tank/GunRotate.h"

#include "engine/time/FrameClock.h"
#include "game/cars/CarRender.h"
#include "game/race/tank/TargetDestroy.h"

namespace ribbon {

void GunRotate::StartRotate(TargetDestroy& target) {
    _targetDestroy = target;
    _canRotate = true;
}

void GunRotate::ResetRotate() {
    _canRotate = false;
    _targetDestroy = {};
    if (Node* gun = TransGun()) gun->SetLocalRotation(kNoRotation);
}

void GunRotate::SetNullTargetDestroy(const TargetDestroy& target) {
    if (_targetDestroy.Get() == &target) _targetDestroy = {};
}

Node* GunRotate::TransGun() const {
    const CarBody* body = render.objBody.Get();
    return body ? body->turret : nullptr;
}

void GunRotate::Update() {
    Node* gun = TransGun();
    if (!_canRotate || !gun || !gun->Parent()) return;
    // Without a target it swings back to face ahead, its rest.
    Quat aim = kNoRotation;
    if (const TargetDestroy* target = _targetDestroy.Get()) {
        // Undoing the parent's rotation gives the aim in the car's frame, where the turret's local
        // rotation is set. Height is left out: 10 m aside and 10 m ahead make 45 degrees.
        const Vec3 toward = glm::inverse(gun->Parent()->Rotation()) * (target->PosTarget() - gun->Position());
        aim = AngleAxis(glm::degrees(std::atan2(toward.x, toward.z)), kUp);
    }
    // The cap at 1 keeps a long frame from swinging past the aim.
    const float share = std::min(1.f, rotateSpeed * Clock().Delta());
    gun->SetLocalRotation(glm::slerp(gun->LocalRotation(), aim, share));
}

} // namespace ribbon
