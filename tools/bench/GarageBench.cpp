// The garage with its views: opening it, and frames in which the player flicks a list or turns the showroom.

#include "game/ui/UIManager.h"

#include "bench/Bench.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"

namespace ribbon::bench {
namespace {

using playtest::Interpreter;
using playtest::Session;

/// A session past its loading screen that draws as the window does, without the finish of a still.
void Launch(Session& session) {
    session.Window().GetPresenter().Views().World().alwaysAntialias = false;
    Interpreter interpreter(session, false);
    interpreter.Require("set FirstOpen 1");
    interpreter.Require("until SPLManager");
    interpreter.Require("until hidden SPLManager");
}

/// Opens it and waits until its pictures have all been drawn once.
void OpenGarage(Session& session) {
    UIManager::Instance().OpenGara();
    Interpreter(session, false).Require("until GaraUIManager/topGaraUI/btnBack");
    session.afterFrame = [&] { session.Window().Draw(); };
    session.Wait(2);
}

/// Runs and draws frames while a finger sweeps up and down at one height, in pixels.
void SweepAt(benchmark::State& state, double height) {
    Session session;
    Launch(session);
    OpenGarage(session);
    session.afterFrame = [&] { session.Window().Draw(); };
    session.Press({270, height});
    int frame = 0;
    for (auto _ : state) {
        // Up and down over 80 pixels, so that a list keeps moving and is never flung away.
        const double along = 40 * std::sin(frame++ * 0.35);
        session.Move({270 + along, height + along});
        session.Step();
    }
    session.Release();
}

} // namespace

// The first opening builds the showroom and the cells of the car list; a later one finds them made. The pictures of
// the cards in sight come in over the frames after, one a frame, and the slowest of those frames is reported too.
RIBBON_BENCH(GarageOpening, 0, 1) {
    const auto open = [](Session& session, const std::string& name) {
        double began = CpuMilliseconds();
        UIManager::Instance().OpenGara();
        const double game = CpuMilliseconds() - began;
        session.Step();
        session.Window().Draw();
        const double frame = CpuMilliseconds() - began;
        Report(name, frame, {kOpeningBudget});
        const double views = frame - game - session.Window().GetPresenter().GameMilliseconds();
        Report(name + ": less the game's own work", views, {kOpeningBudget});
        double slowest = 0;
        for (int frame = 0; frame < Session::kFrameRate; ++frame) {
            began = CpuMilliseconds();
            session.Step();
            session.Window().Draw();
            slowest = std::max(slowest, CpuMilliseconds() - began);
        }
        Report(name + ": slowest frame of its first second", slowest, {kOpeningBudget});
    };
    for (auto _ : state) {
        Session session;
        Launch(session);
        session.Window().Draw();
        open(session, "open the garage");
        Interpreter(session, false).Require("tap GaraUIManager/topGaraUI/btnBack");
        session.Wait(1);
        open(session, "open it again");
    }
}

RIBBON_BENCH(GarageListFrame, kFrameBudget, 60) {
    SweepAt(state, 760);
}

RIBBON_BENCH(GarageOrbitFrame, kFrameBudget, 60) {
    SweepAt(state, 300);
}

} // namespace ribbon::bench
