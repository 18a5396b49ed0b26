/*
 * Checks shared screen widgets on a small popup: closing, the input mask, the star effect and the
 * paged view. The popup belongs to the hub, which makes it, masks input during its entrance and
 * keeps it after it closes.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/CustomScollView.h"
#include "game/ui/widgets/UIStarEffect.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

struct Popup : AnimatedScreen {
    Popup() : AnimatedScreen("Popup", "UISetting") {}
    void Show() { PlayIn(Mask::Held); }
    void OnHideDone() override { ++closed; }

    Button btnClose{*this, "btnClose", [this] { PlayOut(); }};
    UIStarEffect stars{*this, "stars"};
    CustomScollView pages{*this, "pages", 3, 600};
    int closed = 0;
};

class WidgetsTest : public EngineTest {
protected:
    // Declared before the popup, which is taken from it.
    UIManager& hub = TestScene().Add<UIManager>("UIManager");
    Popup& popup = hub.Get<Popup>();
};

TEST_F(WidgetsTest, APopupClosesOnceHoweverOftenItIsTapped) {
    popup.Show();
    // The entrance has just begun and holds the mask, so the button takes no taps yet.
    EXPECT_FALSE(Ui().Accepts(popup.btnClose));
    Tap("Popup/btnClose");
    for (int frame = 0; frame < 60; ++frame, Step()) Ui().Post(popup.btnClose, {});
    EXPECT_EQ(popup.closed, 1);
    EXPECT_FALSE(hub.IsShowing<Popup>());
    EXPECT_EQ(&hub.Get<Popup>(), &popup);
}

TEST_F(WidgetsTest, AnEntranceThatIsCutShortStillReleasesTheMask) {
    popup.Show();
    Step();
    // Hidden after one frame, in the middle of its entrance, which therefore never reaches its own
    // end.
    popup.SetActive(false);
    EXPECT_FALSE(hub.IsMasked());
}

TEST_F(WidgetsTest, StarsAreRevealedOneByOneEvenInAPause) {
    struct Case {
        void (UIStarEffect::*reveal)(int, Action);
        int shown, wanted;
        std::vector<double> times; ///< of each star, then of the completion
    };
    // EffectAddStar goes on from the stars shown: from 1 to 3 it reveals two, at 0 and 0.3, and
    // completes at 0.65. InitEffect begins again from none, so 2 wanted gives two stars although 3
    // were shown. With nothing to reveal, only the completion comes, at 0.
    const Case cases[] = {{&UIStarEffect::EffectAddStar, 1, 3, {0, 0.3, 0.65}},
                          {&UIStarEffect::EffectAddStar, 2, 2, {0}},
                          {&UIStarEffect::InitEffect, 3, 2, {0.3, 0.6, 0.95}},
                          {&UIStarEffect::InitEffect, 1, 0, {0}}};
    Clock().SetScale(0);
    for (const Case& c : cases) {
        std::vector<double> times;
        const double start = Clock().Now(TimeBase::Unscaled);
        popup.stars.onStar = [&] { times.push_back(Clock().Now(TimeBase::Unscaled) - start); };
        // The same callback serves for each star and for the completion, so the last time noted is
        // the completion's.
        popup.stars.Init(c.shown);
        (popup.stars.*c.reveal)(c.wanted, popup.stars.onStar);
        RunFor(2);
        // The tolerance is a little over one frame of 1/60 s.
        EXPECT_THAT(times, Pointwise(DoubleNear(0.02), c.times));
    }
}

TEST_F(WidgetsTest, OnlyASwipeOfMoreThanAThirdTurnsAPage) {
    // Each swipe starts from the page the last one left. On pages 600 wide, 180 stays and 181
    // turns. The first 200 finds no page before page 0, and the second -300 none after page 2.
    for (const auto& [pixels, page] : {std::pair{200, 0}, {-180, 0}, {-181, 1}, {-300, 2}, {-300, 2}, {200, 1}}) {
        popup.pages.onBegin({300, 0});
        popup.pages.onEnd({300 + pixels, 0});
        RunFor(1);
        EXPECT_EQ(popup.pages.Page(), page) << pixels;
        EXPECT_EQ(popup.pages.Get<float>("scroll"), 600 * page);
    }
}

} // namespace
} // namespace ribbon
