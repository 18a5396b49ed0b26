// The race with its views: a frame of the grid behind the start area, of a running race under its HUD (on the heaviest
// track of every world too), of the pause over it, and of the results. Each makes sure that it measures what it
// names: six cars, the blur of speed in the race, the screen over it. A tank run is measured too.

#include <fmt/format.h>

#include "bench/Bench.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/raceflow/GameManager.h"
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

/// Whether the screen is shown over a race of so many cars.
std::string Shows(const std::string& name, size_t cars = kCars) {
    for (const Screen* screen : Ui().Screens()) {
        if (screen->Name() != name || !screen->IsActive()) continue;
        const size_t shown = playtest::ShownCars().size();
        return shown == cars ? "" : fmt::format("{} cars are racing, not {}", shown, cars);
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

// 8 s into a tank run: the tank alone, its turret firing at the targets beside the road, and its display over the HUD.
RIBBON_BENCH(RaceFrameTank, kFrameBudget, 60) {
    DrawFrames(state,
               "set Level 12\nset FirstOpen 1\nuntil SPLManager\nuntil hidden SPLManager\n"
               "tap-if-shown LocalAd/btnClose 3\nuntil HomeUI/btnPlay\n"
               "start-mode tank\ntap-when-ready HomeUI/btnPlay\ntap-when-ready UIMainGameplay/btnStart\ndrive-for 8",
               [] {
                   // At the tank's top speed the view is not yet blurred.
                   const GameManager* race = GameManager::Find();
                   if (!race || !race->IsGameplay()) return std::string("the run is not under way");
                   const size_t shown = playtest::ShownCars().size();
                   return shown == 1 ? Shows("UIDestroyTank", 1)
                                     : fmt::format("{} cars are shown, not the tank", shown);
               });
}

// A kart race, with its own HUD over the race's, on the kart track with the most on it: its first, in the city.
RIBBON_BENCH(RaceFrameKart, kFrameBudget, 60) {
    DrawFrames(state,
               "set Level 16\nset FirstOpen 1\nuntil SPLManager\nuntil hidden SPLManager\n"
               "tap-if-shown LocalAd/btnClose 3\nuntil HomeUI/btnPlay\n"
               "start-mode kart\ntap-when-ready HomeUI/btnPlay\ntap-when-ready UIMainGameplay/btnStart\ndrive-for 8",
               [] {
                   const std::string hud = Shows("UISuperKart");
                   return hud.empty() ? BlurredSixCars() : hud;
               });
}

RIBBON_BENCH(PauseFrame, kFrameBudget, 60) {
    DrawFrames(state,
               // The free boosters taken already, so that no offer stands before the start at this level.
               "set Level 2\nset get_nitro 1\nset get_Shield_Free 1\n" + std::string(kStart) +
                   "tap UIMainGameplay/btnStart\ndrive-for 4\ntap UIMainGameplay/objPause/btnPause\nwait 1",
               [] { return Shows("UIGamePause"); });
}

RIBBON_BENCH(ResultsFrame, kFrameBudget, 60) {
    DrawFrames(state, std::string(kStart) + "tap UIMainGameplay/btnStart\ndrive\nuntil UIEndGame/itemUI[0] 5\nwait 2",
               [] { return Shows("UIEndGame"); });
}

} // namespace ribbon::bench
