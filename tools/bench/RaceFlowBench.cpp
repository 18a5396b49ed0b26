// The race with its views: a frame of the grid behind the start area, of a running race under its HUD, of the pause
// over it, and of the results.

#include "bench/Bench.h"

namespace ribbon::bench {
namespace {

/// Past the first launch, from home to the start area of the race behind it.
constexpr const char* kStart =
    "set FirstOpen 1\ntap-if-shown LocalAd/btnClose 3\ntap-when-ready HomeUI/btnPlay\n"
    "until UIMainGameplay/btnStart\n";

} // namespace

RIBBON_BENCH(GridFrame, kFrameBudget, 60) {
    DrawFrames(state, std::string(kStart) + "wait 1");
}

RIBBON_BENCH(RaceFrame, kFrameBudget, 60) {
    DrawFrames(state, std::string(kStart) + "tap UIMainGameplay/btnStart\ndrive-for 8");
}

RIBBON_BENCH(PauseFrame, kFrameBudget, 60) {
    DrawFrames(state, "set Level 2\n" + std::string(kStart) +
                          "tap UIMainGameplay/btnStart\ndrive-for 4\ntap UIMainGameplay/objPause/btnPause\nwait 1");
}

RIBBON_BENCH(ResultsFrame, kFrameBudget, 60) {
    DrawFrames(state, std::string(kStart) + "tap UIMainGameplay/btnStart\ndrive\nuntil UIEndGame/itemUI[0] 5\nwait 2");
}

} // namespace ribbon::bench
