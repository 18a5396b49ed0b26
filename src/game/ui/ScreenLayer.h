#pragma once

/// The order in which the game's screens lie over one another, from the bottom up.
namespace ribbon::ScreenLayer {

enum : int {
    Hud,  ///< the race's displays
    Menu, ///< home, garage, results
    Page, ///< what opens over a menu and leaves the top bar in sight: quests, master pass
    Popup1,
    Popup3,
    Shop, ///< over everything from which the top bar can be reached
    TopBar,
    Popup2,
    Popup4,
    Popup5,
    Tutorial,
    Goods, ///< icons on their way to the top bar
    Mask,  ///< the input mask
    FirstLaunch,
    Ads, ///< the overlay behind a full-screen ad, and the notice that there is none
    Loading,
    Logo,
};

} // namespace ribbon::ScreenLayer
