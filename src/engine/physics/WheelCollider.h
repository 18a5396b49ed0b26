#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Node.h"

namespace ribbon {

struct BodyProxy;
class RigidBody;

struct WheelSettings {
    float radius = 0.35f;   ///< metres
    float travel = 0.3f;    ///< metres that the hub can hang below the node
    float spring = 145'000; ///< newtons a metre
    float damper = 9'200;   ///< newton seconds a metre
    float sideGrip = 0.3f;  ///< the share of side slip that each step cancels
    float sideLimit = 2;    ///< the largest side force, as a multiple of the load
    LayerMask ground = kAllLayers;
};

/// A sprung wheel of the rigid body above it, made of one ray. Its node is the top of the suspension.
///
/// The spring alone cannot carry a car through a loop at racing speed, so the wheel also looks a little past its reach
/// and acts as a bump stop: it never lets the ground come nearer in one step than the travel that is left.
class WheelCollider : public Component {
public:
    WheelCollider(Node& node, RigidBody& body, WheelSettings settings);

    float steerAngle = 0;  ///< degrees, to the right
    float motorTorque = 0; ///< newton metres
    float brakeTorque = 0; ///< newton metres
    WheelSettings settings;

    bool IsGrounded() const { return ground && ground->gap <= settings.travel; }
    /// Metres by which the hub hangs below the node.
    float Droop() const { return ground ? std::clamp(ground->gap, 0.f, settings.travel) : settings.travel; }
    /// Metres of travel left as the ray found the ground, below 0 when bottomed out; none when it found nothing.
    std::optional<float> Gap() const { return ground ? std::optional(ground->gap) : std::nullopt; }
    /// How the wheel is steered and has rolled, in the node's frame.
    Quat LocalRotation() const { return AngleAxis(steerAngle, kUp) * AngleAxis(roll, kRight); }

private:
    friend struct BodyProxy;

    struct Ground {
        Vec3 point;
        Vec3 normal;
        float gap;         ///< metres of travel left; below 0 when the wheel has bottomed out
        float stopped = 0; ///< newton seconds that the bump stop has given in this step
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Finds the ground and works out the forces, from velocities that no wheel has changed yet. `pull` is the
    /// velocity, in metres a second, that gravity and the body's other accelerations add in this step.
    void Probe(float seconds, float massShare, Vec3 pull);
    void Push();
    void BumpStop(float seconds);

    BodyProxy& body;
    std::optional<Ground> ground;
    Vec3 springImpulse{0}; ///< newton seconds
    Vec3 tyreImpulse{0};   ///< newton seconds
    float roll = 0;        ///< degrees
    float rollSpeed = 0;   ///< degrees a second
};

} // namespace ribbon
