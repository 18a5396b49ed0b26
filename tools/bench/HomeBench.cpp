// Home with its views: a frame of the menu over the race that waits behind it, and its arrival after loading.

#include "engine/ui/Canvas.h"
#include "game/home/HomeUI.h"
#include "game/ui/UIManager.h"

#include "bench/Bench.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"

namespace ribbon::bench {
namespace {

constexpr const char* kFourthStage =
    R"(set DataMapSave {"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})";

} // namespace

RIBBON_BENCH(HomeFrame, kFrameBudget, 60) {
    DrawFrames(state, std::string("set FirstOpen 1\n") + kFourthStage + "\nuntil HomeUI/btnPlay\nwait 1");
}

// Every frame from the start is drawn, as the window would. Home is in sight from the frame in which the loading
// screen begins to fade; the slowest frame of its first second is the one in which it opens. Its pictures are made
// while the loading screen still covers it, where a frame may take longer, though never half a second.
RIBBON_BENCH(HomeArrival, 0, 1) {
    double slowest = 0;
    double slowestLoading = 0;
    for (auto _ : state) {
        playtest::Session session;
        session.Window().GetPresenter().Views().World().alwaysAntialias = false;
        playtest::Interpreter interpreter(session, false);
        interpreter.Require("set FirstOpen 1");
        interpreter.Require(kFourthStage);
        int framesInSight = 0;
        double began = CpuMilliseconds();
        session.afterFrame = [&] {
            session.Window().Draw();
            const double now = CpuMilliseconds();
            const double spent = now - std::exchange(began, now);
            const bool home = UIManager::Find() && UIManager::Instance().IsShowing<HomeUI>();
            if (home && !Ui().HidesWorld()) {
                ++framesInSight;
                slowest = std::max(slowest, spent);
            } else if (session.Time() > 1.5) {
                slowestLoading = std::max(slowestLoading, spent);
            }
        };
        while (framesInSight < 60) session.Step();
    }
    Report("slowest frame of its first second", slowest, {kOpeningBudget});
    Report("slowest frame of the loading before", slowestLoading, {kOpeningBudget * 5});
}

} // namespace ribbon::bench
