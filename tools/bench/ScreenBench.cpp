// The game with its views: launching, opening screens and drawing frames.

#include <fmt/format.h>

// Where valgrind is installed, a run under callgrind tells each opening apart.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#define CALLGRIND_ZERO_STATS
#endif

#include <fstream>

#include "bench/Bench.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "playtest/Interpreter.h"
#include "playtest/Project.h"
#include "playtest/Session.h"

namespace ribbon::bench {
namespace {

using playtest::Interpreter;
using playtest::Session;

const Budget kMemoryBudget{250, "MiB"};
const Budget kSteadyBudget{99, "%", Budget::Kind::AtLeast};
constexpr int kWarmUpFrames = 3;
constexpr int kDrawsOfAScreen = 8;
constexpr int kDrawnAnew = 30; ///< frames of a scene that stood still, drawn again

/// Makes a session draw as the window does, without the finish of a still.
void DrawAsInPlay(Session& session) {
    session.Window().GetPresenter().Views().World().alwaysAntialias = false;
    session.Launch();
    session.Window().Draw();
}

/// How many of the frames took at most twice as long as the middle one, in percent: a hitch is felt even when the
/// mean is low.
double PercentWithinTwiceMedian(std::vector<double> frames) {
    if (frames.empty()) return 0;
    std::ranges::nth_element(frames, frames.begin() + std::ptrdiff_t(frames.size() / 2));
    const double median = frames[frames.size() / 2];
    const auto steady = std::ranges::count_if(frames, [&](double frame) { return frame <= 2 * median; });
    return 100.0 * double(steady) / double(frames.size());
}

std::set<std::string> ShownScreens() {
    std::set<std::string> names;
    for (const Screen* screen : Ui().Screens()) {
        if (screen->IsActive()) names.insert(screen->Name());
    }
    return names;
}

/// The frame in which a screen appeared, in CPU-ms: all of it, and what the game's tick took of it. The rest is the
/// screen's view: making it, bringing it up to date and drawing it.
struct Opening {
    double frame = 0;
    double game = 0;
};

/// Each screen's openings: the first in the process, which compiles its view and makes the pictures and models that
/// the caches then keep, and the slowest of all the others, as a player meets it on a later opening or launch.
struct Openings {
    std::map<std::string, Opening> first, warm;

    void Add(const std::string& name, const Opening& opening) {
        if (first.emplace(name, opening).second) return;
        Opening& slowest = warm[name];
        if (slowest.frame < opening.frame) slowest = opening;
    }
};

/// Plays a script of the gallery. The frame in which a screen appears is drawn and timed, and so is each that it
/// shoots.
void TimeScreens(const std::filesystem::path& script, Openings& openings) {
    Session session;
    std::string where; // the script's line that the frame ran for
    session.Window().GetPresenter().Views().World().alwaysAntialias = false;
    std::set<std::string> before;
    double frameBegan = 0;
    session.afterFrame = [&] {
        const std::set<std::string> now = ShownScreens();
        if (!std::ranges::includes(before, now)) session.Window().Draw();
        // What appears during start-up belongs to the launch.
        const bool launching = before.empty() || before.contains("LogoLoading") || before.contains("SPLManager");
        const Opening opening{CpuMilliseconds() - frameBegan, session.Window().GetPresenter().GameMilliseconds()};
        std::string opened;
        for (const std::string& name : now) {
            if (launching || before.contains(name)) continue;
            openings.Add(name, opening);
            opened += (opened.empty() ? "open " : " ") + name;
            // Where a slow one happened, so that it can be played again alone.
            if (opening.frame > kOpeningBudget) {
                fmt::print(stderr, "{} opened in {:.1f} CPU-ms ({:.1f} the game's own) at {}\n", name, opening.frame,
                           opening.game, where);
            }
        }
        // Under callgrind, each frame that opened a screen is a dump of its own, named after what it opened.
        if (!opened.empty()) CALLGRIND_DUMP_STATS_AT(opened.c_str());
        CALLGRIND_ZERO_STATS;
        before = now;
        frameBegan = CpuMilliseconds();
    };

    Interpreter interpreter(session, false);
    std::ifstream lines(script);
    int number = 0;
    // What a line does outside its frames, such as taking a picture, is no part of an opening.
    const auto nextLine = [&] {
        CALLGRIND_ZERO_STATS;
        frameBegan = CpuMilliseconds();
    };
    for (std::string line; std::getline(lines, line); nextLine()) {
        where = fmt::format("{}:{}: {}", script.filename().string(), ++number, line);
        if (!line.starts_with("shot ")) {
            interpreter.Require(line);
            continue;
        }
        // As a still, with all its pictures, which a frame makes only one at a time: what is timed is the frames after.
        session.Window().Grab();
        const double began = CpuMilliseconds();
        for (int i = 0; i < kDrawsOfAScreen; ++i) session.Window().Draw();
        const std::string name = std::filesystem::path(line.substr(line.find(' ') + 1)).stem();
        Report("draw " + name, (CpuMilliseconds() - began) / kDrawsOfAScreen, {kFrameBudget});
    }
}

} // namespace

std::string Unshown(const std::string& screen) {
    return ShownScreens().contains(screen) ? "" : screen + " is not shown";
}

void DrawFrames(benchmark::State& state, const std::string& script, const std::function<std::string()>& check) {
    Session session;
    Interpreter interpreter(session, false);
    for (const std::string_view line : Split(script, '\n')) interpreter.Require(line);
    DrawAsInPlay(session);
    session.afterFrame = [&] { session.Window().Draw(); };
    session.Step(kWarmUpFrames);
    ForgetPeakMemory();
    shell::WorldPainter& world = session.Window().GetPresenter().Views().World();
    std::vector<double> frames;
    int copied = 0;
    for (auto _ : state) {
        const double began = CpuMilliseconds();
        session.Step();
        frames.push_back(CpuMilliseconds() - began);
        copied += world.LastWasCopied();
        state.PauseTiming();
        const std::string wrong = check ? check() : "";
        state.ResumeTiming();
        if (!wrong.empty()) return state.SkipWithError(wrong.c_str());
    }
    Report("memory", PeakMebibytes(), kMemoryBudget);
    Report("frames within twice the median", PercentWithinTwiceMedian(frames), kSteadyBudget);
    if (copied == 0) return;

    // Some frames were copied from a picture of the world, which stood still. What drawing it costs shows as soon as
    // anything in it moves.
    world.keepStills = false;
    session.Step();
    const double began = CpuMilliseconds();
    for (int i = 0; i < kDrawnAnew; ++i) session.Step();
    Report("frame drawn anew, not copied from a still", (CpuMilliseconds() - began) / kDrawnAnew, {kFrameBudget});
}

// From the start of the process until the loading screen has gone, as a player would wait: a frame lasts as long as
// its work, or until the next is due.
RIBBON_BENCH(Launch, 0, 1) {
    double seconds = 0;
    for (auto _ : state) {
        Session session;
        DrawAsInPlay(session);
        double last = CpuMilliseconds();
        seconds = last / 1000;
        double frame = 0;
        while (ShownScreens().contains("LogoLoading") || ShownScreens().contains("SPLManager")) {
            session.Window().RunFrame(frame);
            session.Window().Draw();
            const double now = CpuMilliseconds();
            frame = std::max((now - std::exchange(last, now)) / 1000, 1.0 / Engine::Current().targetFrameRate);
            seconds += frame;
        }
    }
    Report("until the first screen", seconds, {4.5, "s"});
    Report("memory", PeakMebibytes(), kMemoryBudget);
}

/// The gallery's scripts, or of them only those that RIBBON_SCREENS names, such as "home,shop".
std::vector<std::filesystem::path> ScreenScripts() {
    std::vector<std::filesystem::path> scripts = playtest::ProjectFiles("tools/gallery/screens", ".play");
    const char* chosen = std::getenv("RIBBON_SCREENS");
    if (!chosen) return scripts;
    const std::vector<std::string_view> names = Split(chosen, ',');
    std::erase_if(scripts, [&](const auto& script) { return !std::ranges::count(names, script.stem().string()); });
    return scripts;
}

// Every script is played twice, so that each screen has been opened with warm caches at least once. The budget is
// for those openings; the first in the process is told only where it costs more. A frame in which several screens
// appear counts for each of them.
RIBBON_BENCH(Screens, 0, 1) {
    Openings openings;
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& script : ScreenScripts()) TimeScreens(script, openings);
        }
    }
    constexpr double kSameWithin = 1.1; ///< a first opening that costs up to this much more than a warm one
    for (const auto& [name, opening] : openings.warm) {
        Report("open " + name, opening.frame, {kOpeningBudget});
        Report("open " + name + ": less the game's own work", opening.frame - opening.game, {kOpeningBudget});
        const Opening& first = openings.first.at(name);
        if (first.frame <= kSameWithin * opening.frame) continue;
        Report("open " + name + ": first in the process", first.frame, {kOpeningBudget});
        Report("open " + name + ": first, less the game's own work", first.frame - first.game, {kOpeningBudget});
    }
}

RIBBON_BENCH(LoadingFrame, kFrameBudget, 60) {
    DrawFrames(state, "until SPLManager\nuntil hidden LogoLoading");
}

} // namespace ribbon::bench
