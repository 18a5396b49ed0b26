#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"
#include "game/race/LevelPieceData.h"

namespace ribbon {

class CarController;
class Collider;
class LevelMapControl;
class SplineFollower;

/// A homing rocket of the kart mode. It flies along the road from piece to piece, and once a car other than its owner
/// comes near it leaves the road and makes for that car. To a car it is a wall, and a shield smashes it. Its time-out
/// runs on in a pause.
class Rocket : public Component, public ContactListener {
public:
    /// `collision` is the capsule that hits, on the rocket's own node, which carries the tag "Wall".
    Rocket(Node& node, Collider& collision, SplineFollower& splineFollower, Node& objRocket);

    /// `offSet` is across the road, in the road's widths.
    void Init(bool isPlayer, std::string name, const LevelMapControl& track, RoadProjectData projection,
              Vec3 startPosition, float offSet);
    void Move();
    void Stop();
    void SetActive(bool isActive);
    const std::string& GetOwner() const { return _name; }
    bool IsHoming() const { return _isFollowTarget; }

    /// The detector has met a car.
    void OnDetect(CarController& car);

    float minSpeed = 50;          ///< metres a second at the launch
    float maxSpeed = 100;         ///< metres a second
    float timeChangeSpeed = 0.5f; ///< seconds from the one to the other
    float timeOut = 3;            ///< seconds after the launch at which it is put away

private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDisable() override { _isMove = false; }

    void SetSpline(double clipFrom);
    void SetNextSpline();
    void SetSpeed(float speed);

    Collider& collision;
    SplineFollower& splineFollower;
    Node& objRocket;
    Ref<Node> _objTarget;
    RoadProjectData _projectData;
    /// The track it was fired on; the pieces of `_projectData` are that track's, and go with it.
    Ref<const LevelMapControl> _levelMapControl;
    Tween _tweenTimeOut;
    Tween speedUp;
    bool _isFollowTarget = false;
    bool _isMove = false;
    bool _isPlayer = false;
    float _offset = 0;
    float _curSpeed = 0;
    std::string _name;
};

/// A new rocket, hidden, on a child of `parent`.
Rocket& AddRocket(Node& parent);

} // namespace ribbon
