// A popup at rest over home, and the shop's ground, are shown from still pictures: the frames look as when all was
// drawn, home stays shown to the game, and all is drawn again once they leave.

#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "playtest/Headless.h"
#include "playtest/Inspection.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"
#include "shell/items/WidgetItem.h"

namespace ribbon {
namespace {

constexpr const char* kDailyRewardTaken =
    R"(set data_daily_reward_new2 {"FirstTime": 640302624000000000, "LastTime": 640302624000000000, )"
    R"("IsCollect": true})";

/// The share of the pixels of two pictures of one size that differ by more than a trace.
double ShareDiffering(const QImage& one, const QImage& other) {
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            const int most =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            differing += most > 8;
        }
    }
    return double(differing) / (one.width() * one.height());
}

/// The share of a picture's pixels that are black, as where nothing was drawn.
double ShareBlack(const QImage& picture) {
    int black = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) black += qGray(picture.pixel(x, y)) < 4;
    }
    return double(black) / (picture.width() * picture.height());
}

/// How opaque a widget's item is drawn, with all that lies around it.
double DrawnOpacity(const Widget& widget) {
    double opacity = 1;
    for (const QQuickItem* item = shell::WidgetItem::Showing(widget).at(0); item; item = item->parentItem()) {
        opacity *= item->opacity();
    }
    return opacity;
}

class StillBackdrop : public testing::Test {
protected:
    /// Home at the shop's level, with today's login reward taken, so that the first special deal's popup comes at once.
    void SetUp() override {
        playtest::StartHeadless();
        session.emplace();
        for (const char* line : {
                 "set FirstOpen 1",
                 "set Level 8",
                 R"(set DataMapSave {"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})",
                 kDailyRewardTaken,
                 "include launch",
                 "tap-if-shown LocalAd/btnClose 5",
                 "until SpecialDeal1UI/btnBuy 15",
                 "wait 1",
             }) {
            Do(line);
        }
    }

    void Do(std::string_view line) { playtest::Interpreter(*session, true).Require(line); }

    /// Draws a few frames after the one drawn in full: they may differ only where something moves.
    void ExpectStill(const QImage& drawn, double moving) {
        for (int frame = 0; frame < 3; ++frame) {
            session->Step();
            EXPECT_LT(ShareDiffering(session->Window().Grab(), drawn), moving) << frame;
        }
    }

    /// Leaving by a button, and gone: nothing goes black, and home is drawn again, not from a picture.
    void ExpectHomeAfterTapping(const std::string& button, const QImage& before) {
        Do("tap " + button);
        EXPECT_LT(ShareBlack(session->Window().Grab()), 0.05);
        Do("until HomeUI/btnPlay");
        EXPECT_GT(DrawnOpacity(*Ui().Find("HomeUI/btnPlay")), 0.9);
        Do("wait 0.5");
        const QImage home = session->Window().Grab();
        EXPECT_LT(ShareBlack(home), 0.05);
        EXPECT_GT(ShareDiffering(home, before), 0.5);
    }

    std::optional<playtest::Session> session;
};

TEST_F(StillBackdrop, APopupAtRestLooksAsWhenAllBeneathItIsDrawn) {
    const QImage drawn = session->Window().Grab();
    // Only the popup's paper and rays move.
    ExpectStill(drawn, 0.03);
    // Home is still shown to the game, under the popup.
    EXPECT_TRUE(playtest::IsShown(*Ui().Find("HomeUI/btnPlay")));
    ExpectHomeAfterTapping("SpecialDeal1UI/btnClose", drawn);
}

TEST_F(StillBackdrop, TheShopsGroundStaysUnderItsPageAsItScrolls) {
    for (const char* line :
         {"tap SpecialDeal1UI/btnClose", "until hidden SpecialDeal1UI", "tap-when-ready HomeUI/objBottom/btnShop",
          "tap-if-shown LocalAd/btnClose 3", "until UIShop/btnBack", "wait 1"}) {
        Do(line);
    }
    const QImage drawn = session->Window().Grab();
    ExpectStill(drawn, 0.03);
    Do("scroll-to UIShop/scroll/trsEnergy/itemShop[0]/btnBuy");
    Do("wait 0.5");
    const QImage scrolled = session->Window().Grab();
    EXPECT_LT(ShareBlack(scrolled), 0.05);
    EXPECT_GT(ShareDiffering(scrolled, drawn), 0.2);
    ExpectHomeAfterTapping("UIShop/btnBack", drawn);
}

} // namespace
} // namespace ribbon
