// Home with its real views at the squattest, the common and the tallest shape of a phone, with every button that
// the player's progress shows: no two buttons or their badges overlap, and none lies over the top bar, the stage label
// or the track.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "playtest/Headless.h"
#include "playtest/Inspection.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"

namespace ribbon {
namespace {

/// A shown widget's place, in pixels, and the button that it belongs to, if any.
struct Piece {
    std::string path;
    QRectF rect;
    std::string button;
};

bool IsUnder(const std::string& path, const std::string& prefix) {
    return path == prefix || path.starts_with(prefix + "/");
}

class HomeLayout : public testing::TestWithParam<QSize> {
protected:
    void SetUp() override {
        playtest::StartHeadless();
        session.emplace(playtest::SessionSettings{.size = GetParam()});
        // Today's login reward is taken, so that the special deal's popup comes at once and leaves its button.
        const std::string dailyRewardTaken = R"(set data_daily_reward_new2 {"FirstTime": 640302624000000000,)"
                                             R"( "LastTime": 640302624000000000, "IsCollect": true})";
        Do(dailyRewardTaken);
        // A player at the fourth stage with both gifts due, the quests, the pass and the special modes open, a test
        // drive running and a special deal on offer.
        for (const char* line : {
                 "set FirstOpen 1",
                 "set Level 10",
                 R"(set DoneTutorial "\"true\"")",
                 R"(set DoneTutorialDailyQuest "\"true\"")",
                 R"(set DoneTutorialMasterPass "\"true\"")",
                 R"(set DataMapSave {"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})",
                 "set TimeCountDownTryCar \"2030-01-15T11:58:30\"",
                 "until SPLManager",
                 "until hidden SPLManager",
                 "tap-if-shown LocalAd/btnClose 10",
                 "tap-when-ready SpecialDeal1UI/btnClose 10",
                 "until hidden SpecialDeal1UI",
                 "until HomeUI/btnPlay",
                 "wait 1",
             }) {
            Do(line);
        }
    }

    void Do(const std::string& line) { playtest::Interpreter(*session, true).Require(line); }

    /// Units of the layout in pixels: the window is at least 1080 units wide and 1920 high.
    double Unit() const {
        const QSize size = GetParam();
        return std::min(size.width() / 1080.0, size.height() / 1920.0);
    }

    std::optional<playtest::Session> session;
};

TEST_P(HomeLayout, EveryButtonStandsClearOfTheOthersOfTheTopBarOfTheLabelsAndOfTheTrack) {
    const QRectF window(QPointF(0, 0), QSizeF(GetParam()));
    std::vector<std::string> buttons;
    std::vector<Piece> pieces;
    std::vector<Piece> keptClear;
    for (Widget* widget : playtest::ShownWidgets()) {
        const std::string path = widget->Path();
        const QRectF rect = playtest::RectOf(*widget);
        if (rect.isEmpty()) continue;
        if (path.starts_with("UIInfoUser/") || IsUnder(path, "HomeUI/uIMapTrack") || path == "HomeUI/txtNameMap" ||
            path == "HomeUI/txtLevelInfoMap") {
            keptClear.push_back({path, rect, ""});
            continue;
        }
        if (!IsUnder(path, "HomeUI") || path == "HomeUI") continue;
        if (dynamic_cast<Button*>(widget) && playtest::IsTappable(*widget)) buttons.push_back(path);
        pieces.push_back({path, rect, ""});
    }
    // The track's panel is drawn round its stages: 30 units to the sides, 70 above and 40 below.
    const double unit = Unit();
    for (Piece& piece : keptClear) {
        if (piece.path == "HomeUI/uIMapTrack") piece.rect.adjust(-30 * unit, -70 * unit, 30 * unit, 40 * unit);
    }
    for (Piece& piece : pieces) {
        for (const std::string& button : buttons) {
            if (IsUnder(piece.path, button) && button.size() > piece.button.size()) piece.button = button;
        }
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.button.empty(); });

    const std::vector<std::string> wanted = {"HomeUI/btnSetting",
                                             "HomeUI/giftButtons/btnRewardProgress",
                                             "HomeUI/giftButtons/btnLevelReward",
                                             "HomeUI/icDailyQuest/btnDailyQuest",
                                             "HomeUI/icMasterPass/btnPopupMasterPass",
                                             "HomeUI/tryCarCountDown",
                                             "HomeUI/btnPlay",
                                             "HomeUI/btnSelectMap",
                                             "HomeUI/objBottom/btnGarage",
                                             "HomeUI/objBottom/btnShop",
                                             "HomeUI/objBtnDeal1"};
    EXPECT_THAT(buttons, testing::IsSupersetOf(wanted)) << "the set-up shows them all";

    for (const Piece& piece : pieces) {
        EXPECT_TRUE(window.contains(piece.rect)) << piece.path;
        // A thumb's width at the least.
        if (piece.path == piece.button) {
            EXPECT_GE(std::min(piece.rect.width(), piece.rect.height()), 110 * unit - 1) << piece.path;
        }
        for (const Piece& other : pieces) {
            if (other.button <= piece.button) continue;
            EXPECT_FALSE(piece.rect.intersects(other.rect)) << piece.path << " and " << other.path;
        }
        for (const Piece& clear : keptClear) {
            EXPECT_FALSE(piece.rect.intersects(clear.rect)) << piece.path << " lies over " << clear.path;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeLayout, testing::Values(QSize(540, 720), QSize(540, 960), QSize(540, 1260)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return fmt::format("{}x{}", info.param.width(), info.param.height());
                         });

} // namespace
} // namespace ribbon
