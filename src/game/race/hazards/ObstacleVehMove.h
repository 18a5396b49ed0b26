#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

/// One vehicle of crossing traffic: it drives from its lane's start to its end in a set time, in fixed steps so
/// that it stands in the same place at each physics step of every race, turns its wheels as it goes, and is removed
/// on arrival.
class ObstacleVehMove : public Component {
public:
    using Component::Component;

    Node* wheelTrs_1 = nullptr;
    Node* wheelTrs_2 = nullptr;
    Node* wheelTrs_3 = nullptr;
    Node* wheelTrs_4 = nullptr;
    float speed = 0; ///< degrees that each wheel turns a frame

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Starts the drive to `to`, in world space, taking `seconds`.
    void MoveTo(Vec3 to, float seconds);
    /// Metres a second that it moves at now.
    Vec3 Velocity() const;
    void DestroyVeh();

private:
    void FixedUpdate() override;
    void Update() override;

    Vec3 from{0};
    Vec3 to{0};
    float seconds = 0;
    float elapsed = 0;
    bool moving = false;
};

} // namespace ribbon
