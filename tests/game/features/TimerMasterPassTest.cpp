/*
 * Runs a countdown on a bare screen: Init gives it an end date and an action, the clock is moved
 * by hand, and the steps that follow let it notice, after which its text and the number of calls
 * are read.
 */
#include "game/features/masterpass/TimerMasterPass.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/UIManager.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

struct PassScreen : AnimatedScreen {
    PassScreen() : AnimatedScreen("PassScreen", "UISetting") {}
    void Show() { PlayIn(); }

    TimerMasterPass timer{*this, "timer"};
};

class TimerMasterPassTest : public EngineTest {
protected:
    PassScreen& screen = TestScene().Add<UIManager>("UIManager").Get<PassScreen>();
};

TEST_F(TimerMasterPassTest, CountsDownTheDaysAndCallsItsActionOnceWhenTheDateHasCome) {
    int timeOuts = 0;
    screen.Show();
    // 2 days, 3 hours, 4 minutes and 30 seconds, or 183870 seconds. The spare 30 keep the text at
    // 4m although the first step takes some time.
    screen.timer.Init(DateTime::Now() + TimeSpan::FromSeconds(((2 * 24 + 3) * 60 + 4) * 60 + 30), [&] { ++timeOuts; });
    Step();
    EXPECT_EQ(screen.timer.Get<std::string>("text"), "2d 3h 4m");

    MoveClock(((2 * 24 + 3) * 60 + 4) * 60 + 30);
    // Several steps, so that an action repeated on later frames would raise the count above 1.
    Step(5);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(screen.timer.Get<std::string>("text"), "2d 3h 4m") << "the last text stays";

    screen.timer.Init(DateTime(2030, 1, 1), [&] { ++timeOuts; });
    Step(5);
    EXPECT_EQ(timeOuts, 2) << "a date that has passed times out at the first frame";
}

TEST_F(TimerMasterPassTest, AStoppedCountdownShowsItsWordAndNeverTimesOut) {
    int timeOuts = 0;
    screen.Show();
    screen.timer.Init(DateTime::Now() + TimeSpan::FromSeconds(90), [&] { ++timeOuts; });
    Step();
    screen.timer.Stop("ENDED");
    MoveClock(120);
    Step(5);
    EXPECT_EQ(timeOuts, 0);
    EXPECT_EQ(screen.timer.Get<std::string>("text"), "ENDED");
}

} // namespace
} // namespace ribbon
