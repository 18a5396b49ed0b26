#pragma once

#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// Asks the player, between races, for a rating in the store. Rating is remembered for good, so that the prompt never
/// comes again; either answer closes it, and its closing runs home's arrival chain again for whatever is due next.
class UIRate : public AnimatedScreen {
public:
    UIRate() : AnimatedScreen("UIRate") {}

    /// Opens the prompt, which then stays away until the next race has ended.
    void Show();

private:
    void OnClickRate();
    void OnClickNoThanks();
    void OnHideDone() override;

    Button btnRate{*this, "btnRate", [this] { OnClickRate(); }};
    Button btnNoThanks{*this, "btnNoThanks", [this] { OnClickNoThanks(); }};
};

} // namespace ribbon
