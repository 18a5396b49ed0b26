#pragma once

#include "engine/ui/Animator.h"
#include "engine/ui/Widgets.h"

namespace ribbon {

/// The banner of the slot machine for three symbols of one kind, which pay twice: it slams in with a burst of light
/// and confetti, holds, and goes.
class BonusSlot : public Widget {
public:
    static constexpr float kShowSeconds = 0.6f;
    static constexpr float kHideSeconds = 0.3f;
    static constexpr float kBurstAt = 0.25f; ///< seconds into its entrance

    BonusSlot(Widget& parent, std::string name);

    /// Holds for `timeShow` seconds between coming and going, then `onDone`. The input mask is up meanwhile.
    void Show(float timeShow, Action onDone);

private:
    void ShowParticle();
    void OnShowDone();
    void OnHideDone();

    Animator animator{*this, "animator"};
    Group parStart{*this, "parStart"};
    Group parConfetti{*this, "parConfetti"};
    Action onDone;
    float timeShow = 0;
    Tween holding;
};

} // namespace ribbon
