/*
 * Turns the touches gathered during a step into enter, stay and exit calls on the listeners of
 * both colliders. Report sorts the list by id pair and compares it with the last step's by binary
 * search, so both must be sorted and free of repeats before the first lookup and stay so until the
 * swap at the end.
 */
#include "engine/physics/bullet/Touches.h"

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"

namespace ribbon {
namespace {

using Touch = Touches::Touch;

/// The two calls of one stage of a touch.
struct Stage {
    void (ContactListener::*onTrigger)(Collider&);
    void (ContactListener::*onCollision)(const Collision&);
};

constexpr Stage kEnter{&ContactListener::OnTriggerEnter, &ContactListener::OnCollisionEnter};
constexpr Stage kStay{&ContactListener::OnTriggerStay, &ContactListener::OnCollisionStay};
constexpr Stage kExit{&ContactListener::OnTriggerExit, &ContactListener::OnCollisionExit};

void TellNode(const Node& node, const Stage& stage, const Collision& collision) {
    if (!node.HoldsContactListener()) return;
    const bool isTrigger = collision.own.IsTrigger() || collision.other.IsTrigger();
    // By index, because a listener may add components.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        auto* listener = component.IsRunning() ? component.AsContactListener() : nullptr;
        if (!listener) continue;
        if (isTrigger) {
            (listener->*stage.onTrigger)(collision.other);
        } else {
            (listener->*stage.onCollision)(collision);
        }
    }
}

// The collider's own node hears first, then the node of its body if that is another one. A trigger
// tells only its own node.
void TellSide(const Stage& stage, const Collision& collision) {
    const Node& node = collision.own.GetNode();
    TellNode(node, stage, collision);
    const RigidBody* body = collision.own.IsTrigger() ? nullptr : collision.own.Body();
    if (body && &body->GetNode() != &node) TellNode(body->GetNode(), stage, collision);
}

// Exits pass through here too, so a touch that ends because a collider was switched off or
// destroyed gets no exit call on either side.
void Tell(const Stage& stage, const Touch& touch) {
    // An earlier call of this step may have switched one of them off: a pad is taken once, a smashed wall is gone.
    if (!touch.first || !touch.second || !touch.first->IsRunning() || !touch.second->IsRunning()) return;
    TellSide(stage, {*touch.first, *touch.second, touch.point, touch.normal});
    TellSide(stage, {*touch.second, *touch.first, touch.point, -touch.normal});
}

bool Holds(const std::vector<Touch>& touches, const Touch& touch) {
    return std::ranges::binary_search(touches, touch.ids, {}, &Touch::ids);
}

} // namespace

void Touches::Report() {
    // Stable, so that when a pair such as (3, 7) was recorded twice, the point and normal of the
    // first record are kept.
    std::ranges::stable_sort(current, {}, &Touch::ids);
    const auto repeats = std::ranges::unique(current, {}, &Touch::ids);
    current.erase(repeats.begin(), repeats.end());

    // A trigger's listener may switch a collider off, and the pass for solids then skips it.
    for (const bool triggers : {true, false}) {
        for (const Touch& touch : current) {
            if ((touch.first->IsTrigger() || touch.second->IsTrigger()) != triggers) continue;
            Tell(Holds(previous, touch) ? kStay : kEnter, touch);
        }
    }
    for (const Touch& touch : previous) {
        if (!Holds(current, touch)) Tell(kExit, touch);
    }
    std::swap(previous, current);
    current.clear();
}

} // namespace ribbon
