/*
 * Drives the game frame by frame for tests. Waiting, tapping and watching an ad all come down to
 * Step, which moves the wall clock and the engine together. Preferences outlive a run of the game:
 * Quit copies them into `stored`, and Boot puts them into the next one. The engine reads the time
 * through a callback into the fixture, so the fixture must outlive it.
 */
#include "support/Harness.h"

#include <filesystem>
#include <fstream>

#include "engine/ui/Canvas.h"

namespace ribbon {
namespace {

constexpr int kFrameRate = 60;

} // namespace

void FrameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so that what reads it during the tick sees this frame's time.
        wallClock += 1.0 / kFrameRate;
        Engine::Current().Tick(1.0 / kFrameRate);
    }
}

void FrameTest::RunFor(double seconds) {
    // Rounds to whole frames: 3.5 s runs 210, and 0.005 s runs none.
    Step(static_cast<int>(std::lround(seconds * kFrameRate)));
}

bool FrameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; frame < seconds * kFrameRate; ++frame) {
        if (condition()) return true;
        Step();
    }
    // The loop tests before each frame, so the last frame's outcome is still to be checked.
    return condition();
}

bool FrameTest::IsShown(std::string_view path) {
    const Widget* widget = Ui().Find(path);
    return widget && widget->IsActiveInHierarchy();
}

std::string FrameTest::TextOf(std::string_view path) {
    const Widget* widget = Ui().Find(path);
    return widget ? widget->Get<std::string>("text") : "(no such widget)";
}

void FrameTest::Tap(std::string_view path) {
    const auto takesInput = [path] {
        Widget* widget = Ui().Find(path);
        return widget && Ui().Accepts(*widget);
    };
    // A failure returns here, before the lookup below could dereference null.
    ASSERT_TRUE(RunUntil(takesInput)) << path << " cannot be tapped";
    Ui().Post(*Ui().Find(path), {});
    Step();
}

void FrameTest::WaitForTaps(std::string_view path) {
    ASSERT_TRUE(RunUntil([path] {
        Widget* widget = Ui().Find(path);
        return widget && Ui().Accepts(*widget);
    })) << path;
}

void FrameTest::DoubleTap(std::string_view path) {
    WaitForTaps(path);
    Widget& widget = *Ui().Find(path);
    Ui().Post(widget, {});
    Ui().Post(widget, {});
    Step();
}

void FrameTest::WatchAd() {
    ASSERT_TRUE(RunUntil([] { return IsShown("LocalAd/btnClose"); }));
    RunFor(3.5);
    Tap("LocalAd/btnClose");
    ASSERT_TRUE(RunUntil([] { return !IsShown("LocalAd"); }));
    Step(3);
}

EngineSettings FrameTest::Settings() {
    return {.seed = seed, .wallClock = [this] { return wallClock; }};
}

void GameTest::Boot() {
    // This overwrites `stored` when a game is running, so edits to it must come after a Quit.
    Quit();
    if (!isFirstLaunch) {
        stored.try_emplace("FirstOpen", int64_t{1});
        // A player past the first launch has seen the hints of home's features, unless the test says otherwise.
        for (const char* hint : {"DoneTutorial", "DoneTutorialDailyQuest", "DoneTutorialMasterPass"})
            stored.try_emplace(hint, R"("true")");
    }
    app.emplace(Settings());
    for (const auto& [key, value] : stored) Prefs().Set(key, value);
}

void GameTest::Launch() {
    Boot();
    ASSERT_TRUE(RunUntil([] { return Scenes().Find(SceneName::Game) && !Ui().Find("SPLManager"); }));
}

void GameTest::Quit() {
    if (!app) return;
    // Suspending comes before the copy, so that preferences written on pause are kept.
    app->GetEngine().SetSuspended(true);
    stored = Prefs().All();
    app.reset();
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "nitro-ribbon-XXXXXX") {
    // mkdtemp replaces the Xs in place, which leaves the real name in `path`.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::string& file, std::string_view text) const {
    const std::filesystem::path target = path + "/" + file;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::string& file) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream stream(path + "/" + file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace ribbon
