#pragma once

#include "engine/animation/NodeAnimator.h"

namespace ribbon {

/// Picks which of an animator's variants a figure plays, by its integer parameter "Ske".
class SkeletonAnim : public Component {
public:
    SkeletonAnim(Node& node, NodeAnimator& anim) : Component(node), anim(anim) {}

    int num = 0;

private:
    void Start() override { anim.SetParameter("Ske", float(num)); }

    NodeAnimator& anim;
};

} // namespace ribbon
