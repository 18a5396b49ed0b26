/*
 * Puts the drill in "Idle" when made, then switches it on request, with no state of its own beside
 * the animator's.
 */
#include "game/race/props/PlayAnimShowDrill.h"

#include "engine/animation/NodeAnimator.h"

namespace ribbon {

PlayAnimShowDrill::PlayAnimShowDrill(Node& node, NodeAnimator& animator) : Component(node), animator(animator) {
    animator.Play("Idle");
}

void PlayAnimShowDrill::Show() {
    animator.Play("Show");
}

void PlayAnimShowDrill::ResetAnim() {
    animator.Play("Idle");
}

} // namespace ribbon
