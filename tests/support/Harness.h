#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/data/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DateTime.h"
#include "game/core/App.h"

namespace ribbon {

/// Runs frames at 60 a second on a wall clock that starts at noon on 2030-01-15 and moves with them.
class FrameTest : public testing::Test {
protected:
    void Step(int frames = 1);
    void RunFor(double seconds);
    /// False when the condition has not come true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    void SetNow(DateTime now) { wallClock = now.ToUtcSeconds(); }
    void MoveClock(double seconds) { wallClock += seconds; }

    /// Whether the widget at a path is shown.
    static bool IsShown(std::string_view path);
    static std::string TextOf(std::string_view path);
    /// Clicks a button as its view would, waiting until it takes input. Fails the test if it never does.
    void Tap(std::string_view path);
    /// Waits until the widget takes input. Fails the test if it never does.
    void WaitForTaps(std::string_view path);
    /// Posts a tap that the same frame delivers twice, as a finger that bounces would.
    void DoubleTap(std::string_view path);
    /// Sits through the stand-in's rewarded ad and closes it once the reward is earned.
    void WatchAd();

    /// Settings with that clock and a store in memory.
    EngineSettings Settings();

    uint64_t seed = 1;

private:
    double wallClock = DateTime(2030, 1, 15, 12).ToUtcSeconds();
};

/// A bare engine, for one component or screen at a time.
class EngineTest : public FrameTest {
protected:
    static Scene& TestScene() { return Scenes().Kept(); }

    Engine engine{Settings()};
};

/// The whole game without its views.
class GameTest : public FrameTest {
protected:
    /// Starts the game on `stored` and runs no frame yet. A game that is running is quit first, and its store kept.
    void Boot();
    /// Boots, and runs until the loading screen has gone.
    void Launch();
    /// Ends the game and leaves its store in `stored`.
    void Quit();

    PreferenceStore::Values stored;
    /// The launch of a new player, who first meets the first-launch screen. Otherwise that screen is behind them.
    bool isFirstLaunch = false;
    std::optional<App> app;
};

/// A folder that is removed with all in it when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    void Write(const std::string& file, std::string_view text) const;
    std::string Read(const std::string& file) const;

private:
    std::string path;
};

} // namespace ribbon
