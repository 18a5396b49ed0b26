#pragma once

/// The order in which the game's screens lie over one another, from the bottom up.
namespace ribbon::ScreenLayer {

enum : int {
    Hud,  ///< the race's displays
    Menu, ///< home, garage, results
    Page, ///< what opens over a menu and leaves the top bar in sight: shop, quests, master pass
    Popup1,
    Popup2,
    Popup3,
    TopBar,
    Popup4,
    Popup5,
    Tutorial,
    Mask, ///< the input mask
    FirstLaunch,
    Loading,
    Logo,
};

} // namespace ribbon::ScreenLayer
