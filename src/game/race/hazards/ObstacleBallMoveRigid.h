#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

namespace ribbon {

class RigidBody;

/// Balls that roll down onto the road again and again: a log, a boulder, an ice ball. Each is a real body that
/// physics moves from the moment it is let go at the reset point; the hazard's own trigger is the catch zone that
/// sends a ball back to the top. A ball knows which it is by its node's name.
class ObstacleBallMoveRigid : public Component, public ContactListener {
public:
    static constexpr const char* kBallOne = "Ice ball_Fix";
    static constexpr const char* kBallTwo = "Ice ball_Fix_1";

    /// `rb2` may be empty when there is one ball. The catch zone's trigger stands on `node`.
    /// Both balls are hidden from the start, until their first delay has passed.
    ObstacleBallMoveRigid(Node& node, RigidBody& rb, RigidBody* rb2, Node& transReset);

    bool isTwoBall = false;
    // Seconds, unscaled, before a ball is let go: drawn afresh each time from its range.
    float timeDelay = 0.1f;
    float timeDelay_2 = 0.5f;
    float timeDelayBall2 = 2;
    float timeDelayBall2_2 = 2.5f;

    /// Hides a ball, known by its node, and lets it go again from the top after a new delay: what the catch zone does,
    /// and what a ball that a shield smashed on its way gets too.
    void SendBack(const Node& ball);

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void ShowBall(RigidBody& ball, float from, float to);

    RigidBody& rb;
    RigidBody* rb2;
    Node& transReset;
};

} // namespace ribbon
