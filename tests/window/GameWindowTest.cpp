// The game's real window shown, minimised, hidden and brought back as a desktop would, on Qt's offscreen platform.
// That platform has no OpenGL, so Qt Quick draws the window's frames in software, which is enough to count them.

#include <gmock/gmock.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "shell/window/GameWindow.h"
#include "shell/window/Graphics.h"

namespace ribbon {
namespace {

/// What the game is told of its leaving the screen.
class PauseLog : public Component {
public:
    using Component::Component;

    std::vector<bool> pauses;

private:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

void RunEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class GameWindowTest : public testing::Test {
protected:
    struct Frames {
        uint64_t run; ///< by the game
        int drawn;    ///< by Qt
    };

    static void SetUpTestSuite() {
        if (qApp) return;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) qunsetenv(name);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        shell::ChooseGraphics();
        static int count = 1;
        static char name[] = "window-tests";
        static char* arguments[] = {name};
        new QGuiApplication(count, arguments);
    }

    GameWindowTest() {
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++drawn; });
    }

    Frames FramesFor(int milliseconds) {
        const Frames before{Clock().Frame(), drawn};
        RunEventsFor(milliseconds);
        return {Clock().Frame() - before.run, drawn - before.drawn};
    }

    Engine engine{{}};
    PauseLog& log = Scenes().Kept().Add<PauseLog>("PauseLog");
    shell::GameWindow window;
    int drawn = 0;
};

TEST_F(GameWindowTest, OutOfSightTheGameStandsStillAndNothingIsDrawn) {
    const std::pair<const char*, std::function<void(QWindow&)>> ways[] = {
        {"minimised", [](QWindow& shown) { shown.showMinimized(); }},
        {"hidden", [](QWindow& shown) { shown.hide(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        log.pauses.clear();
        window.showNormal();
        const Frames shown = FramesFor(300);
        EXPECT_GT(shown.run, 3u);
        EXPECT_GT(shown.drawn, 3);

        // As though the game had just finished a frame.
        window.update();
        leave(window);
        const double gameTime = Clock().Now();
        const Frames away = FramesFor(300);
        EXPECT_TRUE(engine.IsSuspended());
        EXPECT_EQ(away.run, 0u);
        EXPECT_EQ(away.drawn, 0);
        EXPECT_EQ(Clock().Now(), gameTime);

        window.showNormal();
        const Frames back = FramesFor(100);
        EXPECT_FALSE(engine.IsSuspended());
        EXPECT_GT(back.run, 0u);
        EXPECT_GT(back.drawn, 0);
        // The time away is not made up for on return.
        EXPECT_LT(Clock().Now() - gameTime, 0.2);
        EXPECT_THAT(log.pauses, testing::ElementsAre(true, false));
    }
}

} // namespace
} // namespace ribbon
