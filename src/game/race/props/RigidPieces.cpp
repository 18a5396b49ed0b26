/*
 * Lets the held pieces of a stack go, either to fall or with a random kick.
 */
#include "game/race/props/RigidPieces.h"

#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"

namespace ribbon {

void ReleasePieces(const std::vector<RigidBody*>& rigids) {
    for (RigidBody* piece : rigids) piece->SetKinematic(false);
}

void BurstPieces(const std::vector<RigidBody*>& rigids, float minForce, float maxForce,
                 const std::function<Vec3(Vec3)>& away) {
    for (RigidBody* piece : rigids) {
        // A kinematic body does not respond to impulses, so this has to come before the kick.
        piece->SetKinematic(false);
        // The random part can be twice as long as `away`: an upward 1 with a downward 2 sends the
        // piece down.
        const Vec3 direction = away(piece->GetNode().Position()) + 2.f * RandomInUnitSphere();
        piece->AddImpulse(direction * Rng().Range(minForce, maxForce));
    }
}

Vec3 RandomInUnitSphere() {
    // Drawn until it falls inside: every point of the ball is then as likely.
    for (;;) {
        const Vec3 point{Rng().Range(-1.f, 1.f), Rng().Range(-1.f, 1.f), Rng().Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

} // namespace ribbon
