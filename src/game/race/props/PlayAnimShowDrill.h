#pragma once

#include "engine/scene/Component.h"

namespace ribbon {

class NodeAnimator;

/// A drill that bursts out beside the road and can be sent back into hiding.
class PlayAnimShowDrill : public Component {
public:
    /// `animator` has the states "Idle" and "Show".
    PlayAnimShowDrill(Node& node, NodeAnimator& animator);

    void Show();
    void ResetAnim();

private:
    NodeAnimator& animator;
};

} // namespace ribbon
