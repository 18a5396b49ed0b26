#pragma once

#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// After a tank run that wrecked fewer than thirty targets: how many were still standing. Closing it leads home, with
/// the next normal race prepared.
class UIFailDestroyTank : public AnimatedScreen {
public:
    UIFailDestroyTank();

    void Show();

private:
    void OnClickClose();

    Text txtTargetLeft{*this, "txtTargetLeft"};
    Button btnClose{*this, "btnClose", [this] { OnClickClose(); }};
};

} // namespace ribbon
