/*
 * Drives a page of three rows, each with a button, and an animator. Clicks sent with Post wait in
 * a queue until the next step, so a test can change the page between the press and its handling.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

using testing::ElementsAre;

struct Row : Widget {
    using Widget::Widget;
    Button btnTake{*this, "btnTake"};
};

struct Page : Screen {
    Page() : Screen("Page", 0) {}
    List<Row> rows{*this, "rows", 3};
    Animator anim{*this, "anim"};
};

class WidgetTest : public EngineTest {
protected:
    WidgetTest() { page.SetActive(true); }

    Page& page = TestScene().AddScreen<Page>();
};

TEST_F(WidgetTest, AClickIsDroppedWhenAModalScreenRoseAfterThePress) {
    int clicks = 0;
    page.rows[2].btnTake.OnClick([&] { ++clicks; });
    Tap("Page/rows[2]/btnTake");
    Ui().Post(page.rows[2].btnTake, {});
    // The first click was handled by Tap. The second still waits when the modal screen covers the
    // page, so it is dropped.
    TestScene().AddScreen<Screen>("Mask", 1, Cover::Modal).SetActive(true);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AButtonMayRemoveItsOwnCellWhileMoreClicksAreQueued) {
    int clicks = 0;
    page.rows[0].btnTake.OnClick([&] {
        // Destroys the button whose handler is running, with a second click on it still queued.
        page.rows.Clear();
        ++clicks;
    });
    Ui().Post(page.rows[0].btnTake, {});
    Ui().Post(page.rows[0].btnTake, {});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Ui().Find("Page/rows[0]"));
}

TEST_F(WidgetTest, AnAnimatorRaisesEventsInOrderAndNoneOfAStateLeftEarly) {
    std::vector<std::string> log;
    const auto note = [&](std::string text) { return [&log, text] { log.push_back(text); }; };
    page.anim.AddState("appear", 1).OnEnd(note("end")).At(0.5f, note("half")).Then("idle");
    page.anim.AddState("idle", 1).Loop().OnEnd(note("loop"));

    page.anim.Play("appear");
    RunFor(0.7);
    page.anim.Play("appear");
    // Animators ignore the game's pause. After the restart, half comes at 0.5 s, end at 1, and the
    // loops at 2 and 3.
    Clock().SetScale(0);
    RunFor(3.2);
    EXPECT_THAT(log, ElementsAre("half", "half", "end", "loop", "loop"));
    EXPECT_EQ(page.anim.Get<std::string>("phase"), "idle");
}

} // namespace
} // namespace ribbon
