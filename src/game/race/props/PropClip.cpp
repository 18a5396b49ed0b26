/*
 * Turns a clip's moves into a function that poses a model, and hooks that function into an
 * animator. AddClipAnimator calls PoseOf, which finds each part, stores its rest pose and returns
 * a closure over those records. Every pose is worked out from the stored rest and never from the
 * last frame, so progress may jump or run backwards.
 */
#include "game/race/props/PropClip.h"

#include <fmt/format.h>

#include "engine/animation/NodeAnimator.h"
#include "engine/scene/Node.h"

namespace ribbon {
// Searches depth first and returns the first match, so with duplicate names an earlier child's
// whole subtree wins over a later sibling. The model's own name is not compared.
Node* FindPart(Node& model, std::string_view name) {
    if (name.empty()) return &model;
    for (const auto& child : model.Children()) {
        if (child->name == name) return child.get();
        if (Node* found = FindPart(*child, name)) return found;
    }
    return nullptr;
}

void PartMove::Describe(Fields& fields) {
    fields("part", part)("move", move)("turn", turn)("scale", scale)("delay", delay)("seconds", seconds)("ease", ease);
    fields.Check(seconds > 0 && delay >= 0, "a move must take some time and start at or after the beginning");
}

float ClipSeconds(const PropClip& clip) {
    float seconds = 0;
    for (const PartMove& move : clip) seconds = std::max(seconds, move.delay + move.seconds);
    return seconds;
}

std::function<void(float)> PoseOf(Node& model, const PropClip& clip, const Json& where) {
    struct Moving {
        Node* node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        PartMove move; // a copy: the clip it came from may be gone before the last pose
    };
    std::vector<Moving> parts;
    for (const PartMove& move : clip) {
        Node* node = FindPart(model, move.part);
        if (!node) where.Fail(fmt::format("moves a part \"{}\" that its model does not have", move.part));
        parts.push_back({node, node->LocalPosition(), node->LocalRotation(), node->LocalScale(), move});
    }
    const float length = ClipSeconds(clip);
    return [parts = std::move(parts), length](float progress) {
        const float time = progress * length;
        // Each move sets position, rotation and scale together, so if two moves name the same
        // part, the later one in the clip overrides the earlier.
        for (const Moving& part : parts) {
            const PartMove& move = part.move;
            // With a length of 2 s, a delay of 0.5 and 1 s of motion, progress 0.5 is time 1 and
            // gives 0.5 before easing. The clamp holds a part at rest before its delay and at its
            // end afterwards.
            const float share = Eased(move.ease, std::clamp((time - move.delay) / move.seconds, 0.f, 1.f));
            part.node->SetLocalPosition(part.position + move.move * share);
            part.node->SetLocalRotation(part.rotation * Quat(glm::radians(move.turn * share)));
            part.node->SetLocalScale(part.scale * glm::mix(Vec3(1), move.scale, share));
        }
    };
}

NodeAnimator& AddClipAnimator(Node& model, const std::string& rest, std::string active, const PropClip& clip,
                              const Json& where, Action onStart, Action onEnd) {
    NodeAnimator& animator = model.Add<NodeAnimator>();
    const auto pose = PoseOf(model, clip, where);
    animator.AddState(rest).Pose([pose](float) { pose(0); });
    AnimationState& played = animator.AddState(std::move(active), ClipSeconds(clip)).Pose(pose);
    if (onStart) played.At(0, std::move(onStart));
    if (onEnd) played.OnEnd(std::move(onEnd));
    animator.SetDefault(rest);
    return animator;
}

} // namespace ribbon
