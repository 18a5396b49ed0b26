#pragma once

#include "engine/ui/Animator.h"
#include "engine/ui/Widgets.h"

namespace ribbon {

/// The race HUD's three lucky coins. It comes when a coin has been taken on the track: the new coin flies into its
/// slot beside those held before, and a moment later the counter goes.
class UICoinMachine : public Widget {
public:
    static constexpr float kShowSeconds = 0.9f; ///< the flight into the slot
    static constexpr float kHideSeconds = 0.35f;
    static constexpr float kHoldSeconds = 1;

    UICoinMachine(Widget& parent, std::string name);

    void Show();

private:
    void OnShowDone(int index);
    void OnHideDone();

    Animator animator{*this, "animator"};
    Group objCoin{*this, "objCoin"};
    List<Image> imgItems{*this, "imgItems"};
    Tween holding;
};

} // namespace ribbon
