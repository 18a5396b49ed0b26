// Popups that home's arrival and its menus open over home and the world: a frame of each, standing open.

#include "bench/Bench.h"

namespace ribbon::bench {
namespace {

/// Both special deals bought, so that their popup keeps out of the way.
constexpr const char* kDealsBought =
    R"(set data_special_deal {"DicDealPurchased": {"deal1": 1, "deal2": 1}, "CurrentDeal": "deal4"})"
    "\n";

} // namespace

// The login calendar on its first day, as the arrival chain opens it.
RIBBON_BENCH(DailyRewardFrame, kFrameBudget, 60) {
    DrawFrames(state,
               std::string(kDealsBought) + "set FirstOpen 1\nset Level 6\n" +
                   R"(set DataMapSave {"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})"
                   "\ninclude launch\ntap-if-shown LocalAd/btnClose 5\nuntil UIDailyReward/btnClaim\nwait 1",
               [] { return Unshown("UIDailyReward"); });
}

// The card box of the quests' last chest, its cards dealt and waiting to be turned.
RIBBON_BENCH(CardBoxFrame, kFrameBudget, 60) {
    DrawFrames(state,
               std::string(kDealsBought) + "set FirstOpen 1\nset Level 4\n" +
                   R"(set DataMapSave {"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})"
                   "\n"
                   R"(set DatUserQuest {"TotalPoint": 105, "LastDate": "2030-01-15T00:00:00", )"
                   R"("ListPointRewarded": [20, 40, 60, 80]})"
                   "\ninclude launch\ntap-if-shown LocalAd/btnClose 10\ninclude close-starter-pack\n"
                   "tap-when-ready HomeUI/icDailyQuest/btnDailyQuest\ntap-if-shown LocalAd/btnClose 3\n"
                   "until UIDailyQuest/btnClose\ntap UIDailyQuest/itemRewards[4]/btnClaim\n"
                   "until OpenBoxQuestUI/cards[5]/btnCard\nwait 0.5",
               [] { return Unshown("OpenBoxQuestUI"); });
}

// The boss race's intro as home's arrival opens it, its faces turning.
RIBBON_BENCH(BossIntroFrame, kFrameBudget, 60) {
    DrawFrames(state,
               std::string(kDealsBought) + "set FirstOpen 1\nset Level 12\n" +
                   R"(set DataMapSave {"OpenedMapId": 0, "Data": {"City_Building": {"CurrentMapIndex": 5, )"
                   R"("OpenedMapIndex": 5}}})"
                   "\ninclude launch\ntap-if-shown LocalAd/btnClose 5\nuntil UiBossInfo/txtNameBoss 10\nwait 1.2",
               [] { return Unshown("UiBossInfo"); });
}

} // namespace ribbon::bench
