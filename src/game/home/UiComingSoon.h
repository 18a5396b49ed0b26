#pragma once

#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// Tells the player who has beaten the last boss that more maps are on their way.
class UiComingSoon : public AnimatedScreen {
public:
    UiComingSoon();

    /// `onClosedDone` runs once it has closed.
    void Appear(Action onClosedDone);

private:
    void OnClickClose();
    void OnHideDone() override;

    Button btnClose{*this, "btnClose", [this] { OnClickClose(); }};
    Button btnOk{*this, "btnOk", [this] { OnClickClose(); }};
    Action onCloseDone;
};

} // namespace ribbon
