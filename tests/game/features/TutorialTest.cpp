// The hints' overlay on its own: a hint opened after another is the only one shown, a second call replaces the action
// of the first, which never runs, and the pass's hint shows the season in two digits and the last tier's price at the
// top of the pass.

#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/tutorials/UITutorial.h"
#include "game/home/HomeFixture.h"

namespace ribbon {
namespace {

class Tutorial : public HomeFixture {
protected:
    static UITutorial& Hints() { return Hub().Get<UITutorial>(); }
};

TEST_F(Tutorial, TheLastHintOpenedIsTheOnlyOneAndOnlyItsActionRuns) {
    std::vector<int> ran;
    Hints().ShowDailyQuest(Home(), [&] { ran.push_back(1); });
    Hints().ShowTutMission(Home(), [&] { ran.push_back(2); });
    Hints().ShowTutMission(Home(), [&] { ran.push_back(3); });
    EXPECT_FALSE(IsShown("UITutorial/objDailyQuest"));
    WaitForTaps("UITutorial/btnMission");
    Tap("UITutorial/btnMission");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UITutorial>(); }));
    EXPECT_EQ(ran, std::vector{3});
    EXPECT_EQ(Prefs().GetString("DoneTutorial"), R"("true")");
}

TEST_F(Tutorial, ThePassHintShowsTheSeasonInTwoDigitsAndTheProgressToTheNextTier) {
    DataMasterPass& pass = DataMasterPass::Instance();
    struct Case {
        int season, tier, xp;
        const char* seasonText;
        int priceTier; ///< whose price the bar fills toward
    };
    for (const Case c : {Case{3, 4, 35, "03", 4}, Case{12, 30, 10, "12", 29}}) {
        pass.dataUser.season = c.season;
        pass.dataUser.currentLevel = c.tier;
        pass.dataUser.currentXP = c.xp;
        Hints().ShowMasterPass(Home(), {});
        const int need = pass.dataConfig.at(c.priceTier).xPUnlock;
        EXPECT_EQ(TextOf("UITutorial/objMasterPass/txtSeason"), c.seasonText);
        EXPECT_EQ(TextOf("UITutorial/objMasterPass/txtCurLevel"), std::to_string(c.tier));
        EXPECT_EQ(TextOf("UITutorial/objMasterPass/txtSliderMasterPass"), fmt::format("{}/{}", c.xp, need));
    }
}

} // namespace
} // namespace ribbon
