// The race with its views: a frame of a running race under its HUD, and of the results over it.

#include "bench/Bench.h"

namespace ribbon::bench {

RIBBON_BENCH(RaceFrame, kFrameBudget, 60) {
    DrawFrames(state, "until UIMainGameplay/btnStart\ntap UIMainGameplay/btnStart\ndrive-for 8");
}

RIBBON_BENCH(ResultsFrame, kFrameBudget, 60) {
    DrawFrames(state, "until UIMainGameplay/btnStart\ntap UIMainGameplay/btnStart\ndrive\nuntil UIEndGame/itemUI[0] 5\nwait 2");
}

} // namespace ribbon::bench
