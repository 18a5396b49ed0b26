/*
 * Checks a countdown that takes the seconds left to midnight when it is started, then runs on game
 * time and calls back once at zero. The fixture puts the clock three seconds before midnight, so a
 * short run sees a whole count.
 */
#include "game/ui/AnimatedScreen.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/TimerMission.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

struct DayScreen : AnimatedScreen {
    DayScreen() : AnimatedScreen("DayScreen", "UISetting") {}
    void Show() { PlayIn(); }

    TimerMission timer{*this, "timer"};
};

class TimerMissionTest : public EngineTest {
protected:
    // Members are made before this body runs, so the screen exists before the clock is set; the
    // time matters only from StartCountDown on.
    TimerMissionTest() { SetNow(DateTime(2030, 3, 31, 23, 59, 57)); }

    DayScreen& screen = TestScene().Add<UIManager>("UIManager").Get<DayScreen>();
    int done = 0;
};

TEST_F(TimerMissionTest, CountsGameSecondsToMidnightAndEndsOnceAtZero) {
    screen.Show();
    screen.timer.StartCountDown([this] { ++done; });
    EXPECT_EQ(TextOf("DayScreen/timer/txtTime"), "00:00:03");

    // The clock is read only at the start: moving it changes nothing of the count.
    MoveClock(3600);
    // The extra 0.05 s carries the count clear of the first whole second.
    RunFor(1.05);
    EXPECT_EQ(TextOf("DayScreen/timer/txtTime"), "00:00:02");
    RunFor(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(TextOf("DayScreen/timer/txtTime"), "00:00:00");
    EXPECT_FALSE(screen.timer.IsCounting());
}

TEST_F(TimerMissionTest, HidingEndsTheCountAndStartingAgainReadsTheClockAnew) {
    screen.Show();
    screen.timer.StartCountDown([this] { ++done; });
    screen.timer.SetActive(false);
    // Longer than the three seconds left, so a count still running would have called back.
    RunFor(5);
    EXPECT_EQ(done, 0);

    SetNow(DateTime(2030, 4, 1, 6, 30));
    screen.timer.SetActive(true);
    screen.timer.StartCountDown();
    // From 06:30 to midnight is 17:30.
    EXPECT_EQ(TextOf("DayScreen/timer/txtTime"), "17:30:00");
    EXPECT_TRUE(screen.timer.IsCounting());
}

} // namespace
} // namespace ribbon
