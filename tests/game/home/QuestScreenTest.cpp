// The daily quests by taps: the home button and its badge, the rows and chests, the card box, and the screen that is
// left showing however the quests close.

#include <fmt/format.h>

#include "engine/data/StoredRecord.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/features/quests/OpenBoxQuestUI.h"
#include "game/features/quests/UIDailyQuest.h"
#include "game/home/HomeFixture.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/home/garage/NoCardUI.h"

namespace ribbon {
namespace {

constexpr const char* kQuestButton = "HomeUI/icDailyQuest/btnDailyQuest";
constexpr const char* kBadge = "HomeUI/icDailyQuest/btnDailyQuest/objNotiQuest";
constexpr const char* kClose = "UIDailyQuest/btnClose";

// Chest 0 stands at 20 points and each further one 20 higher, so chest 4 is the last, at 100.
std::string Chest(int index) {
    return fmt::format("UIDailyQuest/itemRewards[{}]/btnClaim", index);
}

std::string Card(int index) {
    return fmt::format("OpenBoxQuestUI/cards[{}]/btnCard", index);
}

class QuestScreen : public HomeFixture {
protected:
    void SetUp() override {
        // The base launches the game first. The level and stage seeded after it take effect only
        // with the restart below, and together they are enough for the quest button to show.
        HomeFixture::SetUp();
        Seed("Level", int64_t{3});
        SeedOpenedStage(3);
        Restart();
    }

    /// Today's quests as a stored record, of `points` and the chests below `claimedBelow` claimed.
    void SeedDay(int points, int claimedBelow) {
        std::string claimed;
        // Lists the thresholds in steps of 20 that lie under the limit: 100 gives 20,40,60,80 and
        // leaves the last chest to claim, while 0 gives an empty list.
        for (int point = 20; point < claimedBelow; point += 20)
            claimed += (claimed.empty() ? "" : ",") + std::to_string(point);
        // The record carries today's date, so that it counts as the current day's. It is only
        // seeded here, and a restart has to follow.
        Seed("DatUserQuest", fmt::format(R"({{"TotalPoint":{},"LastDate":"{}","ListPointRewarded":[{}]}})", points,
                                         DateTime::Today().ToIso(), claimed));
    }

    // Ends only when the close button takes taps. It therefore does not suit an opening where the
    // card box comes up in place of the quests.
    void OpenQuests() {
        Tap(kQuestButton);
        CloseAnyAd();
        WaitForTaps(kClose);
    }
    void CloseAnyAd() {
        // An ad may or may not come, so the wait running out is no failure. The tap is made only
        // if there is an ad to close.
        if (RunUntil([] { return IsShown("LocalAd/btnClose"); }, 1.5)) Tap("LocalAd/btnClose");
        Step(3);
    }
    /// Whether some screen beneath the quests is showing and takes a tap.
    static bool TakesInput(std::string_view path) { return Ui().Find(path) && Ui().Accepts(*Ui().Find(path)); }

    static DataDailyQuestManager& Quests() { return DataDailyQuestManager::Instance(); }
    // Adds up all three kinds, so that a test can compare totals without knowing which kind a card
    // turned out to be.
    static int Cards() {
        const DataUserManager& user = DataUserManager::Instance();
        return user.GetCard(0) + user.GetCard(1) + user.GetCard(2);
    }
};

TEST_F(QuestScreen, TheButtonComesWithTheQuestsAndItsBadgeGoesOutForTheDayOnceTheyAreSeen) {
    struct Case {
        int level;
        int opened; ///< the newest opened stage, from 0
        bool shown;
    };
    // Level 2 is too low in the first case and stage index 1 in the second. Level 3 with index 2
    // just meets both, and the game stays in that state for the checks after the loop.
    for (const Case& c : {Case{2, 3, false}, Case{3, 1, false}, Case{3, 2, true}}) {
        Seed("Level", int64_t{c.level});
        SeedOpenedStage(c.opened);
        Restart();
        EXPECT_EQ(IsShown(kQuestButton), c.shown) << c.level << " " << c.opened;
    }
    EXPECT_TRUE(IsShown(kBadge)) << "a new day's quests";
    OpenQuests();
    Tap(kClose);
    ASSERT_TRUE(RunUntil([] { return TakesInput("HomeUI/btnPlay"); }));
    EXPECT_FALSE(IsShown(kBadge));
    Restart();
    EXPECT_FALSE(IsShown(kBadge)) << "seen today";
    // Held by reference through the steps below, so that the phase and progress read later belong
    // to the same widget.
    Widget& hop = *Ui().Find("HomeUI/icDailyQuest/notiQuestUI");
    EXPECT_NE(hop.Get<std::string>("phase"), "quest_move") << "the button hops only when something waits";

    // A tier to claim lights it again, until it is claimed, and the button hops once however often it is asked.
    Quests().AddValueQuest(Quest::FirstPlace, 1);
    // Progress on a quest made while home is already showing has no arrival to refresh the badge,
    // so home is asked directly.
    Home().NotiQuest();
    EXPECT_TRUE(IsShown(kBadge));
    // Gives the hop time to get under way. Its progress is then above 0, and a restart would be
    // seen as a fall back below that value.
    RunFor(0.5);
    const float into = hop.Get<float>("progress");
    Home().NotiQuest();
    EXPECT_EQ(hop.Get<std::string>("phase"), "quest_move");
    EXPECT_GT(into, 0);
    EXPECT_GE(hop.Get<float>("progress"), into) << "a hop under way is not started over";
    OpenQuests();
    EXPECT_EQ(Ui().Find("UIDailyQuest/itemQuests[0]")->Get<std::string>("look"), "claim") << "claimable rows first";
    DoubleTap("UIDailyQuest/itemQuests[0]/btnClaim");
    // The day's points began at 0, so the total equals one reward exactly. A second payment from
    // the double tap would make it twice that.
    EXPECT_EQ(Quests().dataUser.totalPoint, Quests().dicQuestItem.at(Quest::FirstPlace).pointReward) << "once";
    Tap(kClose);
    ASSERT_TRUE(RunUntil([] { return TakesInput("HomeUI/btnPlay"); }));
    EXPECT_FALSE(IsShown(kBadge));
}

TEST_F(QuestScreen, OpenedFromTheGarageTheQuestsCloseBackToItAsItWasLeft) {
    Tap("HomeUI/btnPlay");
    GaraUIManager& garage = Hub().Get<GaraUIManager>();
    WaitForTaps("GaraUIManager/topGaraUI/btnBack");
    ASSERT_EQ(garage.State(), StateUI::Play);
    // Whatever tab the garage opened on is remembered, since the test asks only that it be the
    // same afterwards.
    const GarageTypeUI tab = garage.CurrentType();

    // The close button and a row's Go must both lead back here. The second pass starts from the
    // garage that the first one returned to.
    for (const char* leave : {kClose, "UIDailyQuest/itemQuests[0]/btnGo"}) {
        // The popup is opened directly, which spares the test from having to run out of cards
        // first.
        Hub().Get<NoCardUI>().Appear();
        Tap("NoCardUI/btnMission");
        ASSERT_TRUE(RunUntil([] { return TakesInput(kClose); })) << leave;
        EXPECT_FALSE(garage.IsActive()) << "the quests take the garage's place";
        DoubleTap(leave);
        CloseAnyAd();
        ASSERT_TRUE(RunUntil([] { return TakesInput("GaraUIManager/topGaraUI/btnBack"); })) << leave;
        EXPECT_EQ(garage.State(), StateUI::Play) << leave;
        EXPECT_EQ(garage.CurrentType(), tab) << leave;
        EXPECT_FALSE(Home().IsActive()) << leave;
        EXPECT_FALSE(Hub().IsShowing<UIDailyQuest>()) << leave;
    }
}

TEST_F(QuestScreen, AGoOnTheUpgradesLeadsToThemAndAnyOtherBackHomeAndEachCloseActsOnce) {
    // A day without points or claims leaves the rows in a known order, in which row 1 is the
    // upgrade quest and row 0 leads elsewhere.
    SeedDay(0, 0);
    Restart();
    OpenQuests();
    DoubleTap("UIDailyQuest/itemQuests[1]/btnGo");
    ASSERT_TRUE(RunUntil([] { return TakesInput("GaraUIManager/topGaraUI/btnBack"); }));
    EXPECT_EQ(Hub().Get<GaraUIManager>().CurrentType(), GarageTypeUI::Upgrade);
    Tap("GaraUIManager/topGaraUI/btnBack");
    ASSERT_TRUE(RunUntil([] { return TakesInput("HomeUI/btnPlay"); }));

    // The garage's close action is not kept for the next close.
    OpenQuests();
    Tap("UIDailyQuest/itemQuests[0]/btnGo");
    ASSERT_TRUE(RunUntil([] { return TakesInput("HomeUI/btnPlay"); }));
    // Lets a second pass, so that a garage opened late by a leftover close action would have time
    // to appear.
    RunFor(1);
    EXPECT_FALSE(Hub().IsShowing<GaraUIManager>());
}

TEST_F(QuestScreen, EachChestPaysOnceAndTheLastOpensTheCardBoxWhoseCardsArePaidOnce) {
    // 110 points are enough for all five chests, the last of which needs 100, and none is claimed
    // yet.
    SeedDay(110, 0);
    Restart();
    OpenQuests();
    // A copy and not a reference, so it keeps the amounts from before the chests.
    const DataUser before = DataUserManager::Instance().data;
    int cash = 0;
    for (const QuestMilestone& chest : Quests().milestones) {
        // Only cash is added up. Rewards of other kinds count as 0, because the check below
        // compares nothing but the cash.
        for (const RewardItem& reward : chest.rewardItems) cash += reward.type == Goods::cash ? reward.amount : 0;
    }
    for (int chest = 0; chest < 4; ++chest) {
        DoubleTap(Chest(chest));
        CloseAnyAd();
        // The threshold follows from the index: chest 0 is 20 points and chest 3 is 80.
        EXPECT_TRUE(Quests().IsMilestoneClaimed(20 * (chest + 1)));
    }
    EXPECT_FALSE(Hub().IsShowing<OpenBoxQuestUI>()) << "only the last chest holds the box";
    DoubleTap(Chest(4));
    CloseAnyAd();
    EXPECT_EQ(DataUserManager::Instance().data.cash, before.cash + cash) << "every chest paid once";
    ASSERT_TRUE(RunUntil([] { return TakesInput(Card(5)); }));
    EXPECT_FALSE(Hub().IsShowing<UIDailyQuest>()) << "the box takes the quests' place";

    // Counted with the box open but no card turned, so the difference at the end is what the box
    // paid.
    const int cards = Cards();
    // The second 2 is already turned and does nothing. Then 0 and 5 use up the three free turns,
    // so 3 stays face down and the order kept is 2, 0, 5.
    for (int card : {2, 2, 0, 5, 3}) DoubleTap(Card(card));
    RunFor(1);
    // Copied before the claim, because the stored box is settled by it and the winnings are still
    // needed for the sum below.
    const QuestCardBox box = Quests().dataUser.cardBox;
    EXPECT_EQ(box.opened, (std::vector{2, 0, 5})) << "three turns before the ad";
    EXPECT_TRUE(IsShown("OpenBoxQuestUI/btnOpenMore"));
    RunFor(2);
    DoubleTap("OpenBoxQuestUI/btnClaim");
    ASSERT_TRUE(RunUntil([] { return TakesInput(kClose); })) << "back to the quests";
    int worth = 0;
    for (const QuestCardFace& face : box.Winnings()) worth += face.amount;
    EXPECT_EQ(Cards(), cards + worth) << "the three cards, once";
    EXPECT_FALSE(Quests().dataUser.cardBox.IsOwed());
    Tap(kClose);
    ASSERT_TRUE(RunUntil([] { return TakesInput("HomeUI/btnPlay"); }));
    // Leaving the quests must not pay the box a second time.
    EXPECT_EQ(Cards(), cards + worth);
}

TEST_F(QuestScreen, TheAdTurnsThreeMoreAndABoxLeftOpenComesBackWithTheQuests) {
    // Chests 20 to 80 are already claimed, so only the last one, with the box, is left to open.
    SeedDay(100, 100);
    Restart();
    OpenQuests();
    DoubleTap(Chest(4));
    CloseAnyAd();
    ASSERT_TRUE(RunUntil([] { return TakesInput(Card(0)); }));
    for (int card : {0, 1, 2}) Tap(Card(card));
    Tap("OpenBoxQuestUI/btnOpenMore");
    WatchAd();
    // The ad brings the rewards from three to six, and they are fixed from then on. The comparison
    // after the restart relies on that.
    EXPECT_EQ(Quests().dataUser.cardBox.rewards.size(), 6u);
    EXPECT_FALSE(IsShown("OpenBoxQuestUI/btnClaim")) << "the claim waits for the sixth card";
    Tap(Card(3));
    // A copy of the box with four cards turned and two to go, taken just before the game quits.
    const QuestCardBox left = Quests().dataUser.cardBox;

    Restart();
    // OpenQuests would wait for the quests' close button, but the unfinished box comes up first,
    // so the steps are made one by one.
    Tap(kQuestButton);
    CloseAnyAd();
    ASSERT_TRUE(RunUntil([] { return TakesInput(Card(4)); })) << "the box that was left open";
    EXPECT_EQ(Quests().dataUser.cardBox.rewards, left.rewards);
    // Nothing has been paid for the cards turned before the restart, so this count still lies
    // before the whole payment.
    const int cards = Cards();
    Tap(Card(4));
    Tap(Card(5));
    Tap("OpenBoxQuestUI/btnClaim");
    ASSERT_TRUE(RunUntil([] { return TakesInput(kClose); }));
    QuestCardBox turned = left;
    // The copy knows only the four cards turned before the restart. Marking all six makes Winnings
    // cover everything the claim has to pay, including cards 4 and 5.
    turned.opened = {0, 1, 2, 3, 4, 5};
    int worth = 0;
    for (const QuestCardFace& face : turned.Winnings()) worth += face.amount;
    EXPECT_EQ(Cards(), cards + worth);
}

} // namespace
} // namespace ribbon
