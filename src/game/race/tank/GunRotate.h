#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

class CarRender;
class TargetDestroy;

/// The tank's gun mount: it swings the turret of whatever body the car wears round about its upright toward the
/// target being fired at, and back to face ahead when there is none.
class GunRotate : public Component {
public:
    GunRotate(Node& node, CarRender& render) : Component(node), render(render) {}

    void StartRotate(TargetDestroy& target);
    /// Still, facing ahead.
    void ResetRotate();
    void EndRotate() { _canRotate = false; }
    /// Forgets `target` when it is the one aimed at.
    void SetNullTargetDestroy(const TargetDestroy& target);

    /// The turret of the body shown, if it has one.
    Node* TransGun() const;
    bool IsRotating() const { return _canRotate; }

    float rotateSpeed = 10; ///< share of the way to the aim that it turns in a second

private:
    void Update() override;

    CarRender& render;
    Ref<TargetDestroy> _targetDestroy;
    bool _canRotate = false;
};

} // namespace ribbon
