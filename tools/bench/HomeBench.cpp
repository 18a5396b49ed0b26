// Home with its views: a frame of the menu over the race that waits behind it.

#include "bench/Bench.h"

namespace ribbon::bench {

RIBBON_BENCH(HomeFrame, kFrameBudget, 60) {
    DrawFrames(state,
               "set FirstOpen 1\n"
               R"(set DataMapSave {"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})"
               "\nuntil HomeUI/btnPlay\nwait 1");
}

} // namespace ribbon::bench
