// The shop and the special deal's popup with their views: a frame of each, standing open over home.

#include "bench/Bench.h"

namespace ribbon::bench {
namespace {

/// A player of the shop's level on home, with today's login reward taken.
const std::string kShopPlayer = R"(set FirstOpen 1
set Level 8
set DataMapSave {"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}}
set data_daily_reward_new2 {"FirstTime": 640302624000000000, "LastTime": 640302624000000000, "IsCollect": true}
)";

/// Launched, past the ad that may open the game.
constexpr const char* kLaunched = "include launch\ntap-if-shown LocalAd/btnClose 5\n";

} // namespace

// At the top of the shop, with the day's deal in sight.
RIBBON_BENCH(ShopFrame, kFrameBudget, 60) {
    const std::string dealsBought =
        R"(set data_special_deal {"DicDealPurchased": {"deal1": 1, "deal2": 1}, "CurrentDeal": "deal4"})";
    const std::string toTheShop =
        "until HomeUI/btnPlay\ntap-when-ready HomeUI/objBottom/btnShop\n"
        "tap-if-shown LocalAd/btnClose 3\nuntil UIShop/btnBack\nwait 1";
    DrawFrames(state, kShopPlayer + dealsBought + "\n" + kLaunched + toTheShop, [] { return Unshown("UIShop"); });
}

// The first deal's popup, which home opens by itself.
RIBBON_BENCH(DealPopupFrame, kFrameBudget, 60) {
    DrawFrames(state, kShopPlayer + kLaunched + "until SpecialDeal1UI/btnBuy 15\nwait 1",
               [] { return Unshown("SpecialDeal1UI"); });
}

} // namespace ribbon::bench
