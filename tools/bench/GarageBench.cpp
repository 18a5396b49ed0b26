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

// The first opening builds the showroom, the cells of the car list and the pictures of those in sight; a later one
// finds them all made.
RIBBON_BENCH(GarageOpening, 0, 1) {
    const auto open = [](Session& session) {
        const double began = CpuMilliseconds();
        UIManager::Instance().OpenGara();
        session.Step();
        session.Window().Draw();
        return CpuMilliseconds() - began;
    };
    for (auto _ : state) {
        Session session;
        Launch(session);
        session.Window().Draw();
        Report("open the garage", open(session), {kOpeningBudget});
        session.Wait(1);
        Interpreter(session, false).Require("tap GaraUIManager/topGaraUI/btnBack");
        session.Wait(1);
        Report("open it again", open(session), {kOpeningBudget});
    }
}

RIBBON_BENCH(GarageListFrame, kFrameBudget, 60) {
    SweepAt(state, 760);
}

RIBBON_BENCH(GarageOrbitFrame, kFrameBudget, 60) {
    SweepAt(state, 300);
}

} // namespace ribbon::bench
