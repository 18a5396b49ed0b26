#pragma once

#include <QTemporaryDir>

#include "engine/data/PreferenceStore.h"
#include "engine/math/Random.h"
#include "engine/time/DateTime.h"
#include "game/core/App.h"
#include "playtest/OffscreenWindow.h"
#include "playtest/RaceLog.h"

namespace ribbon::playtest {

struct SessionSettings {
    std::string contentFolder; ///< empty: the one beside the program
    std::string dataFolder;    ///< empty: a temporary one
    uint64_t seed = 1;
    DateTime now{2030, 1, 15, 12};
    QSize size{540, 960};
    qreal notch = 0; ///< units
};

/// The real game with its real views on a virtual clock, and the one finger that plays it. The game is launched by the
/// first thing that needs it; until then, and again after `Quit`, its store may be seeded. One session at a time.
class Session {
public:
    static constexpr int kFrameRate = 60;

    explicit Session(SessionSettings settings = {});
    ~Session();

    /// Launches the game unless it runs, and runs its first frame.
    void Launch();
    void Quit();
    bool IsRunning() const { return app.has_value(); }

    void Step(int frames = 1);
    void Wait(double seconds);
    /// False when the condition has not come true in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// In pixels. None of these runs a frame.
    void Press(QPointF at);
    void Move(QPointF to);
    void Release();
    bool IsPressed() const { return finger.has_value(); }
    /// A short touch, and the frame in which the game hears of it.
    void Tap(QPointF at);

    /// Virtual seconds since the session began.
    double Time() const { return static_cast<double>(frames) / kFrameRate; }
    void MoveWallClock(double seconds) { wallClockAtStart += seconds; }

    /// The game's store while it runs, and the file's own otherwise.
    PreferenceStore& Store() { return app ? Prefs() : *idleStore; }
    const std::string& DataFolder() const { return settings.dataFolder; }
    const std::string& ContentFolder() const { return settings.contentFolder; }
    OffscreenWindow& Window() { return *window; }
    /// For the tool's own choices, which must not disturb the game's.
    Random& Dice() { return dice; }
    /// What has happened in the race so far.
    const RaceLog& Race() const { return raceLog; }

    /// Runs after every frame, for those who measure.
    std::function<void()> afterFrame;

    /// What `mark` remembered: the whole store, and how many lines the analytics log had, for expectations about what
    /// has changed since.
    struct Mark {
        PreferenceStore::Values store;
        int loggedLines = 0;
    };
    std::optional<Mark> mark;

private:
    SessionSettings settings;
    std::optional<QTemporaryDir> temporaryFolder;
    double wallClockAtStart;
    int64_t frames = 0;
    int launches = 0;
    Random dice;
    std::optional<QPointF> finger;
    RaceLog raceLog;

    std::optional<PreferenceStore> idleStore;
    std::optional<App> app;
    std::optional<OffscreenWindow> window;
};

} // namespace ribbon::playtest
