#pragma once

#include "game/core/EventManager.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The tank run's display over the race HUD: the ammunition in hand, the targets wrecked out of the thirty that the
/// run is for, and the tank's speed with a bar of it against its top speed. The counts follow the special-mode
/// state's announcements.
class UIDestroyTank : public AnimatedScreen {
public:
    UIDestroyTank();

    /// Every count back at 0, and in.
    void Show();
    void Hide() { PlayOut(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetTextBullet(const EventData& data);
    void SetTextTargetDestroy(const EventData& data);

    Text txtBullet{*this, "txtBullet", "0"};
    Text txtTargetDestroy{*this, "txtTargetDestroy", "0/30"};
    Text txtSpeed{*this, "txtSpeed", "0"};
    Slider imgSlideSpeed{*this, "imgSlideSpeed"};
};

} // namespace ribbon
