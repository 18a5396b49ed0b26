// The race with its views: a frame of the grid behind the start area, of a running race under its HUD (on the heaviest
// track of every world too), of the pause over it, and of the results. Each makes sure that it measures what it
// names: six cars, the blur of speed in the race, the screen over it.

#include <fmt/format.h>

#include "bench/Bench.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "playtest/RaceLog.h"

namespace ribbon::bench {
namespace {

constexpr size_t kCars = 6;

/// Past the first launch, from home to the start area of the race behind it.
constexpr const char* kStart =
    "set FirstOpen 1\ntap-if-shown LocalAd/btnClose 3\ntap-when-ready HomeUI/btnPlay\n"
    "until UIMainGameplay/btnStart\n";

std::string SixCars() {
    const size_t shown = playtest::ShownCars().size();
    return shown == kCars ? "" : fmt::format("{} cars are racing, not {}", shown, kCars);
}

std::string BlurredSixCars() {
    const Camera* camera = Camera::Main();
    return camera && camera->blurStrength > 0 ? SixCars() : "the race is not blurred";
}

/// 8 s into a race, as `RaceFrame`, on the stage of a map whose track costs that world the most to draw among those
/// raced by six cars (as `DrawTracks` finds them; a boss's stage has two).
void DrawRaceOn(benchmark::State& state, int map, const char* world, int stage) {
    const std::string chosen = fmt::format(
        R"(set DataMapSave {{"OpenedMapId": {0}, "CurrentMapType": {0}, "Data": {{"{1}": {{"CurrentMapIndex": {2}, )"
        R"("OpenedMapIndex": {2}}}}}}})",
        map, world, stage);
    // Past the first map, the car is shown in the garage first.
    DrawFrames(state,
               "set FirstOpen 1\n" + chosen +
                   "\ntap-if-shown LocalAd/btnClose 3\ntap-when-ready HomeUI/btnPlay\n"
                   "tap-if-shown GaraUIManager/upgradeUI/objUpgradeDetail/btnPlay 3\nuntil UIMainGameplay/btnStart\n"
                   "tap UIMainGameplay/btnStart\ndrive-for 8",
               BlurredSixCars);
}

std::string Shows(const std::string& name) {
    for (const Screen* screen : Ui().Screens()) {
        if (screen->Name() == name && screen->IsActive()) return SixCars();
    }
    return name + " is not shown";
}

} // namespace

RIBBON_BENCH(GridFrame, kFrameBudget, 60) {
    DrawFrames(state, std::string(kStart) + "wait 1", SixCars);
}

RIBBON_BENCH(RaceFrame, kFrameBudget, 60) {
    DrawFrames(state, std::string(kStart) + "tap UIMainGameplay/btnStart\ndrive-for 8", BlurredSixCars);
}

// The heaviest track of each world. The first City track is that of `RaceFrame`.
RIBBON_BENCH(RaceFrameGreen, kFrameBudget, 60) {
    DrawRaceOn(state, 1, "Green_Track", 0);
}

RIBBON_BENCH(RaceFrameEgypt, kFrameBudget, 60) {
    DrawRaceOn(state, 2, "Egypt_Track", 1);
}

RIBBON_BENCH(RaceFrameHalloween, kFrameBudget, 60) {
    DrawRaceOn(state, 3, "Halloween_Track", 4);
}

RIBBON_BENCH(RaceFrameSnow, kFrameBudget, 60) {
    DrawRaceOn(state, 4, "Snow_Track", 4);
}

RIBBON_BENCH(RaceFrameNeon, kFrameBudget, 60) {
    DrawRaceOn(state, 5, "Neon_Track", 4);
}

// A kart race, with its own HUD over the race's, on the kart track with the most on it: its first, in the city.
RIBBON_BENCH(RaceFrameKart, kFrameBudget, 60) {
    DrawFrames(state, std::string(kStart) + "kart\ntap-when-ready UIMainGameplay/btnStart\ndrive-for 8",
               [] { return Shows("UISuperKart") == SixCars() ? BlurredSixCars() : "the kart HUD is not shown"; });
}

RIBBON_BENCH(PauseFrame, kFrameBudget, 60) {
    DrawFrames(state,
               "set Level 2\n" + std::string(kStart) +
                   "tap UIMainGameplay/btnStart\ndrive-for 4\ntap UIMainGameplay/objPause/btnPause\nwait 1",
               [] { return Shows("UIGamePause"); });
}

RIBBON_BENCH(ResultsFrame, kFrameBudget, 60) {
    DrawFrames(state, std::string(kStart) + "tap UIMainGameplay/btnStart\ndrive\nuntil UIEndGame/itemUI[0] 5\nwait 2",
               [] { return Shows("UIEndGame"); });
}

} // namespace ribbon::bench
