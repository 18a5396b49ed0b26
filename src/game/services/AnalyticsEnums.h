#pragma once

#include "engine/core/Enum.h"

// The values that analytics events carry. Both their names and their numbers are sent, so neither may change.
namespace ribbon {

RIBBON_ENUM(Ads_type, inter, reward);
RIBBON_ENUM(ActionInLevel, start, end_win_0, end_win_1, end_win_2, end_lose_0, end_lose_1, end_lose_2, win_boss,
            lose_boss);
RIBBON_ENUM(ActionScreen, return_home, click_shop, click_gara);
RIBBON_ENUM(ActionLevel, start, break_level, end, restart_level, use_nitro, use_shield);
RIBBON_ENUM(ActionInMission, open, superKart, adsTime, destroyTank, adsTimeDestroyTank);
RIBBON_ENUM(ActionSuperKart, nitro, shield, rocket, freeze, die = 99);
RIBBON_ENUM(ActionDailyDiscount, open, buy);
RIBBON_ENUM(ActionLuckyMachine, open, show, spin_noads);
/// Why a new car was suggested: the selected one is fully upgraded, or has been raced many times in a row.
RIBBON_ENUM(MethodShow, MaxUpgrade, LevelPlay);
/// The tier of an offered car.
RIBBON_ENUM(BuyValue, none, lower, higher);
RIBBON_ENUM(AdRevenueSourceAdjust, applovin_max_sdk, admob_sdk, tradplus_sdk = 8);
RIBBON_ENUM(AdFormatAdjust, banner, rewarded, interstitial, native, mrec, appopen, immersive);

} // namespace ribbon
