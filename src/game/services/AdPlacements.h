#pragma once

#include "engine/core/Enum.h"

namespace ribbon {

/// The moments at which an interstitial or app-open ad may come. The names are the keys of the placement rules.
RIBBON_ENUM(AddButton, mainmenu_Play, mainmenu_Setting_on, mainmenu_Setting_off, mainmenu_Daily_on, mainmenu_Quest_on,
            mainmenu_Daily_off, mainmenu_Quest_off, mainmenu_Shop_on, mainmenu_Shop_off, mainmenu_Gara_on,
            mainmenu_Gara_off, gameplay_nitro, gameplay_die, gameplay_pause_on, gameplay_pause_off, gameplay_quit,
            gameplay_endgame_x2, gameplay_endgame_next, gameplay_win, gameplay_gara_car, gameplay_gara_upgrade,
            gameplay_gara_skin, gameplay_gara_click, openAds, openAds_on_startgame, modegame_die, claim_quest,
            claim_masterpass, gameplay_pause_resume, masterpass_quit, masterpass_popupreceive_quit, removeads_quit);

/// What a rewarded ad was watched for.
RIBBON_ENUM(AdPosRw, nitro_ingame, get_more_coin, open_box_prize, get_neon_shop, get_car_shop, get_skin_shop,
            get_wheel_shop, open_box_quest, reward_proccess, x2_coin_endgame, reset_daily_quest, reduce_time_super_kart,
            reduce_time_destroy_tank, spin_lucky_machine, pack_daily_discount, booster_shield, booster_nitro);

} // namespace ribbon
