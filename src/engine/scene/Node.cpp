/*
 * Keeps a tree in which each node owns its children and components, and brings derived state up to
 * date in two ways. Being active is pushed down at once by RefreshActive, while a move merely
 * marks matrices stale through Moved, and WorldMatrix computes them when they are next read. A
 * counter shared by all nodes lets kept search results notice a change. Destroy only switches a
 * node off and queues it with the scene manager, which later retires and detaches it.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"

namespace ribbon {

Node::~Node() {
    ++hierarchyRevision;
    // Later components may refer to earlier ones and to the children, so they go first.
    while (!components.empty()) components.pop_back();
    while (!children.empty()) children.pop_back();
}

// A new node holds no components that would have to hear of it, so the active state is copied
// without RefreshActive. Its matrix starts out stale, so Moved is not needed either.
Node& Node::AddChild(std::string childName, Vec3 position, Quat rotation) {
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    child.activeInHierarchy = activeInHierarchy;
    child.local = {position, rotation};
    return child;
}

// The node must already have a parent, since Detach takes it out of that parent's list. The new
// parent is set before RefreshActive, which reads its state.
void Node::SetParent(Node& newParent) {
    if (parent == &newParent) return;
    ++hierarchyRevision;
    newParent.children.push_back(Detach());
    parent = &newParent;
    Moved();
    RefreshActive();
}

Node* Node::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        // The whole subtree of one child is searched before the next child, so with children A and
        // X, an X below A is found before the X beside it.
        if (Node* below = child->FindChild(childName)) return below;
    }
    return nullptr;
}

Scene& Node::GetScene() const {
    // Only a root knows its scene, so moving a node to another scene needs no update below it.
    return parent ? parent->GetScene() : *scene;
}

void Node::SetActive(bool value) {
    active = value && !doomed;
    RefreshActive();
}

void Node::Destroy() {
    // The flag is set before the node is switched off, so that a callback run by the switch cannot
    // turn it on again, and a second call queues nothing.
    if (std::exchange(doomed, true)) return;
    SetActive(false);
    Scenes().doomedNodes.emplace_back(this);
}

void Node::KeepAcrossLoads() {
    SetParent(Scenes().Kept().Root());
}

void Node::SetLocalPosition(Vec3 position) {
    local.position = position;
    Moved();
}

void Node::SetLocalRotation(Quat rotation) {
    local.rotation = rotation;
    Moved();
}

void Node::SetLocalScale(Vec3 value) {
    scale = value;
    Moved();
}

const Mat4& Node::WorldMatrix() const {
    // Asking the parent for its matrix refreshes it first, which keeps the rule that Moved relies
    // on: a fresh node never has a stale parent. Several moves between two reads count as one
    // revision.
    if (std::exchange(worldIsStale, false)) {
        world = Compose(local.position, local.rotation, scale);
        if (parent) world = parent->WorldMatrix() * world;
        ++poseRevision;
    }
    return world;
}

void Node::SetPosition(Vec3 position) {
    // An identity parent spares the inverse and its rounding. Otherwise, under an unturned,
    // unscaled parent at x = 10, a world x of 12 becomes a local x of 2.
    const bool parentIsPlain = !parent || parent->WorldMatrix() == Mat4(1);
    SetLocalPosition(parentIsPlain ? position : TransformPoint(glm::inverse(parent->WorldMatrix()), position));
}

void Node::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only if the quaternion has unit length.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

bool Node::HoldsContactListener() const {
    // The kept revision starts at the highest value and the counter at 0, so the first call
    // searches. After that, a change on any node costs one new search here.
    if (std::exchange(listenersRevision, hierarchyRevision) != hierarchyRevision) {
        holdsListener = std::ranges::any_of(
            components, [](const auto& component) { return component->AsContactListener() != nullptr; });
    }
    return holdsListener;
}

uint32_t Node::PoseRevision() const {
    // Brings a pending move into the count, which would otherwise still show the old number.
    WorldMatrix();
    return poseRevision;
}

void Node::Interpolate() {
    // The pose is empty only on the first call, so the node is listed once however often this is
    // called.
    if (!beforeStep) Scenes().interpolated.emplace_back(this);
    beforeStep = local;
}

void Node::SkipInterpolation() {
    if (beforeStep) beforeStep = local;
}

Mat4 Node::LocalDrawMatrix(float stepFraction) const {
    if (!beforeStep) return Compose(local.position, local.rotation, scale);
    // Scale is not blended. With x going from 2 to 4, a fraction of 0.25 draws the node at 2.5.
    return Compose(glm::mix(beforeStep->position, local.position, stepFraction),
                   glm::slerp(beforeStep->rotation, local.rotation, stepFraction), scale);
}

Mat4 Node::DrawMatrix(float stepFraction) const {
    // Above the highest node that is drawn between two poses, the drawn pose is the world pose, which is kept.
    const Node* highest = nullptr;
    for (const Node* node = this; node; node = node->parent) {
        if (node->beforeStep) highest = node;
    }
    return highest ? DrawMatrixBelow(*highest, stepFraction) : WorldMatrix();
}

Mat4 Node::DrawMatrixBelow(const Node& highest, float stepFraction) const {
    // The very products of the world matrix, taken in the same order, so that a node at rest is drawn exactly there.
    if (this != &highest) return parent->DrawMatrixBelow(highest, stepFraction) * LocalDrawMatrix(stepFraction);
    return parent ? parent->WorldMatrix() * LocalDrawMatrix(stepFraction) : LocalDrawMatrix(stepFraction);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    ++hierarchyRevision;
    // Stored before it wakes, so that Find already sees it. The reference holds even if a callback
    // adds components, because the list moves pointers and not the components.
    Component& attached = *components.emplace_back(std::move(component));
    attached.Wake();
    attached.Refresh();
    return attached;
}

// The caller becomes the owner, and dropping the result destroys the node. The parent pointer is
// left as it was.
std::unique_ptr<Node> Node::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Node::VisitComponents(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) child->VisitComponents(visit);
}

// These two walk by index because a callback may add components and children.

void Node::RefreshActive() {
    const bool wanted = active && (!parent || parent->activeInHierarchy);
    // What lies below depends on this node through this one flag, so if it stays the same the walk
    // can end here.
    if (std::exchange(activeInHierarchy, wanted) == wanted) return;
    for (size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive();
}

void Node::Retire() {
    for (size_t i = children.size(); i-- > 0;) {
        // A callback may have moved siblings away, leaving the list shorter than the index.
        if (i < children.size()) children[i]->Retire();
    }
    for (size_t i = components.size(); i-- > 0;) components[i]->Retire();
    Expire();
}

void Node::Moved() {
    // A node's matrix is only ever computed after its parent's, so below a stale node everything is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& child : children) child->Moved();
}

Motion MoveTo(Node& node, Vec3 position, float seconds, Ease ease) {
    return Toward(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds, ease);
}

Motion ScaleTo(Node& node, Vec3 scale, float seconds, Ease ease) {
    return Toward(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds, ease);
}

Motion RotateTo(Node& node, Quat rotation, float seconds, Ease ease) {
    const Ref<Node> ref = node;
    // Both callbacks share this value: begin stores the rotation held when it is called, and apply
    // blends from it. The Ref checks let the node go before the motion ends.
    const auto from = std::make_shared<Quat>(rotation);
    const auto apply = [=](float t) {
        if (ref) ref->SetLocalRotation(glm::slerp(*from, rotation, t));
    };
    const auto begin = [=] {
        if (ref) *from = ref->LocalRotation();
    };
    return {seconds, ease, apply, begin};
}

} // namespace ribbon
