// The special deals' countdown to midnight: it counts seconds of game time from what the clock said when it started,
// and stops with one second left, since the deals move on only at the next start.

#include "game/features/specialdeals/DealCountdown.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/UIManager.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

struct DealScreen : AnimatedScreen {
    DealScreen() : AnimatedScreen("DealScreen", "UISetting") {}
    void Show() { PlayIn(); }

    DealCountdown txtTime{*this, "txtTime"};
};

class DealCountdownTest : public EngineTest {
protected:
    DealScreen& screen = TestScene().Add<UIManager>("UIManager").Get<DealScreen>();
};

TEST_F(DealCountdownTest, CountsDownToOneSecondBeforeMidnightAndStopsThere) {
    SetNow(DateTime(2030, 12, 31, 23, 59, 58));
    screen.Show();
    screen.txtTime.StartCountDown();
    EXPECT_EQ(TextOf("DealScreen/txtTime"), "00:00:02");
    RunFor(1.05);
    EXPECT_EQ(TextOf("DealScreen/txtTime"), "00:00:01");
    RunFor(5);
    EXPECT_EQ(TextOf("DealScreen/txtTime"), "00:00:01");
}

TEST_F(DealCountdownTest, ReadsTheClockOnlyWhenItStarts) {
    SetNow(DateTime(2030, 3, 31, 18, 52, 7));
    screen.Show();
    screen.txtTime.StartCountDown();
    EXPECT_EQ(TextOf("DealScreen/txtTime"), "05:07:53");
    MoveClock(3600);
    RunFor(2.05);
    EXPECT_EQ(TextOf("DealScreen/txtTime"), "05:07:51");
    screen.txtTime.StartCountDown();
    EXPECT_EQ(TextOf("DealScreen/txtTime"), "04:07:50");
}

} // namespace
} // namespace ribbon
