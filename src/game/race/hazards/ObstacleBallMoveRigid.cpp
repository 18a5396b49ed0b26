/*
 * Runs one or two balls, each through its own loop of hiding, a random wait and a release at the
 * reset point. Start queues the first release; SendBack, reached from the trigger or from outside,
 * hides a ball and queues the next.
 */
#include "game/race/hazards/ObstacleBallMoveRigid.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace ribbon {

ObstacleBallMoveRigid::ObstacleBallMoveRigid(Node& node, RigidBody& rb, RigidBody* rb2, Node& transReset)
    : Component(node), rb(rb), rb2(rb2), transReset(transReset) {
    rb.GetNode().SetActive(false);
    if (rb2) rb2->GetNode().SetActive(false);
}

void ObstacleBallMoveRigid::Start() {
    ShowBall(rb, timeDelay, timeDelay_2);
    if (isTwoBall && rb2) ShowBall(*rb2, timeDelayBall2, timeDelayBall2_2);
}

void ObstacleBallMoveRigid::OnTriggerEnter(Collider& other) {
    SendBack(other.GetNode());
}

void ObstacleBallMoveRigid::SendBack(const Node& ball) {
    // Other nodes that enter the zone match neither name and are ignored, so renaming a ball's
    // node would stop it from coming back.
    const std::string& name = ball.name;
    if (name == kBallOne) {
        rb.GetNode().SetActive(false);
        ShowBall(rb, timeDelay, timeDelay_2);
    } else if (name == kBallTwo && rb2) {
        rb2->GetNode().SetActive(false);
        ShowBall(*rb2, timeDelayBall2, timeDelayBall2_2);
    }
}

void ObstacleBallMoveRigid::ShowBall(RigidBody& ball, float from, float to) {
    AfterUnscaled(Rng().Range(from, to), [this, &ball] {
        ball.GetNode().SetPose(transReset.Position(), transReset.Rotation());
        ball.GetNode().SetActive(true);
        ball.Teleport(transReset.Position(), transReset.Rotation());
        // Both velocities are cleared so that the ball starts from rest, not with speed left over
        // from its last run.
        ball.SetVelocity(Vec3(0));
        ball.SetAngularVelocity(Vec3(0));
    });
}

} // namespace ribbon
