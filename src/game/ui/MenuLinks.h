#pragma once

#include <functional>

namespace ribbon {

/// One step of a route that a screen or manager outside the menus takes. Its owner fills it in when it is made; until
/// then the step is left out of the route, so a route never reaches round a screen that is not there.
template <class... Args>
struct Link {
    std::function<void(Args...)> fill;

    void operator()(Args... args) const {
        if (fill) fill(args...);
    }
};

/// A question about such a screen. Unanswered, it is false: a screen that is not there is not showing.
struct Query {
    std::function<bool()> fill;

    bool operator()() const { return fill && fill(); }
};

/// Every step that the garage, the top bar, the not-enough popup and the unlock reveal leave to the race manager, the
/// home screen, the race's screens, the shop, the daily quests and the car suggestion. The routes of
/// `GarageRoutes.cpp` and `UnlockRoutes.cpp` and the screens of the garage call them, and nothing else does.
struct MenuLinks {
    // The race manager

    Link<> reInitMap;              ///< prepares the next normal race behind the menus, with the player's own car
    Link<> changeCarPlayer;        ///< rebuilds the player's car of the prepared race from the stored selection
    Link<> getSpeedKmPerHourAgain; ///< works out again the top speeds of the player's car and the rivals'

    // The race's screens

    Link<bool> openUiGamePlay; ///< closes the garage (when true) and shows the boss intro or the pre-race HUD
    Link<> showTryCarPause;    ///< the HUD with its race parts hidden, before a try-a-car run
    Link<bool> hideRaceHud;    ///< the HUD leaves; true shows the top bar again

    // The home screen

    Link<> homeAppear;
    Link<> homeDisappear;
    Query isHomeShowing;
    Link<> homeClearGarageBadge;
    Link<> homeAppearModeGame; ///< the special-mode layout, for a try-a-car run

    // The shop and the daily quests

    Link<> openShopFromGara;
    Link<> openShopFromUserInfo;
    Query isShopShowing;
    Link<> closeShopToGara;
    Link<> openDailyQuests;

    // The level reward boxes

    Query isLevelRewardShowing;
    Link<> hideLevelReward; ///< also prepares the next race

    // The buy-a-new-car suggestion, a panel of the garage

    Link<> showSuggestion;
    Link<bool> setSuggestionActive; ///< shown or hidden at once, as a tab is left
    Link<bool> hideSuggestion;      ///< with its exit; true after a purchase
    Query isSuggestionShowing;
    Link<> clearSuggestionMarks;
};

} // namespace ribbon
