// The quest day across the calendar's edges and a clock that is moved, and the card box that the day's last chest
// opens: what it draws, what it lets be turned, and that it pays once what it showed, even across a restart.

#include "engine/data/StoredRecord.h"
#include "engine/math/Random.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "support/DataTest.h"
#include "support/TimeZone.h"

namespace ribbon {
namespace {

// Every test begins at noon on 15 January 2030 on level 3. Calling Start again within a test
// stands for a restart, with the stored preferences carried over unless the test deletes or
// rewrites them.
class QuestDay : public DataTest {
protected:
    void SetUp() override { Start(DateTime(2030, 1, 15, 12)); }

    void Start(DateTime now) {
        LoadAt(now);
        DataLevelManager::Instance().level = 3;
    }

    /// A day of some progress, one tier claimed and the first chest opened.
    static void PlaySomeOfTheDay() {
        Quests().AddValueQuest(Quest::FirstPlace, 3);
        // The two claims together bring the day to the 20 points that KeptTheDay looks for, so
        // they have to come before the chest at 20.
        ASSERT_TRUE(Quests().ClaimTier(Quest::FirstPlace));
        ASSERT_TRUE(Quests().ClaimTier(Quest::FirstPlace));
        ASSERT_TRUE(Quests().ClaimMilestone(20));
    }

    static bool KeptTheDay() {
        const DataUserDailyQuest& day = Quests().dataUser;
        return day.dicData.at(Quest::FirstPlace).curValue == 3 && day.totalPoint == 20 &&
               Quests().IsMilestoneClaimed(20);
    }
    // Checked beside KeptTheDay, so that a day reset only in part satisfies neither. A record
    // without any quests also passes, as all_of holds for an empty map.
    static bool IsFreshDay() {
        const DataUserDailyQuest& day = Quests().dataUser;
        return day.totalPoint == 0 && day.listPointRewarded.empty() &&
               std::ranges::all_of(day.dicData, [](const auto& quest) { return quest.second.curValue == 0; });
    }

    /// Points enough for every chest, and the four below the last claimed.
    static void ReachTheLastChest() {
        Quests().dataUser.totalPoint = 100;
        // A failed assertion here leaves only this helper, and the calling test runs on.
        for (int point : {20, 40, 60, 80}) ASSERT_TRUE(Quests().ClaimMilestone(point));
    }

    static int Cards() {
        const DataUserManager& user = DataUserManager::Instance();
        return user.GetCard(0) + user.GetCard(1) + user.GetCard(2);
    }
    // Reads the counts back from the preferences rather than from the manager, so that comparing
    // with Cards() shows whether a payment has reached storage.
    static int StoredCards() {
        int total = 0;
        for (int index = 0; index < 3; ++index)
            total += static_cast<int>(Prefs().GetInt("specialCard" + std::to_string(index)));
        return total;
    }
    // Adds up amounts across the card kinds, as Cards() does, so comparing the two proves the
    // total paid but not which kind received it.
    static int Worth(const std::vector<QuestCardFace>& faces) {
        int total = 0;
        for (const QuestCardFace& face : faces) total += face.amount;
        return total;
    }

    static DataDailyQuestManager& Quests() { return DataDailyQuestManager::Instance(); }
    static QuestCardBox& Box() { return Quests().dataUser.cardBox; }
};

TEST_F(QuestDay, ANewDayBeginsAtTheFirstStartOnALaterDateWhateverTheCalendarOrTheClockDid) {
    struct Case {
        const char* zone;
        DateTime played;    ///< when the day was played
        DateTime restarted; ///< when the game starts again
        bool isNewDay;
    };
    // A start takes a few seconds of the clock, which the times leave room for.
    const Case cases[] = {
        {"UTC", DateTime(2030, 1, 31, 23, 40), DateTime(2030, 1, 31, 23, 50), false},
        {"UTC", DateTime(2030, 1, 31, 23, 50), DateTime(2030, 2, 1, 0, 0, 5), true},
        {"UTC", DateTime(2030, 2, 28, 22), DateTime(2030, 3, 1, 1), true},
        {"UTC", DateTime(2030, 12, 31, 23, 50), DateTime(2031, 1, 1, 0, 0, 5), true},
        // Into summer time the night loses an hour, and out of it gains one that comes twice.
        {"Europe/Berlin", DateTime(2030, 3, 31, 1, 30), DateTime(2030, 3, 31, 3, 30), false},
        {"Europe/Berlin", DateTime(2030, 3, 30, 23, 30), DateTime(2030, 3, 31, 3, 1), true},
        {"Europe/Berlin", DateTime(2030, 10, 27, 2, 30), DateTime(2030, 10, 27, 2, 10), false},
        {"Europe/Berlin", DateTime(2030, 10, 26, 23, 50), DateTime(2030, 10, 27, 2, 30), true},
        // A clock set back keeps the day that was played, and so does its return to the same day.
        {"UTC", DateTime(2030, 1, 15, 12), DateTime(2030, 1, 12, 9), false},
        {"UTC", DateTime(2030, 1, 15, 12), DateTime(2029, 12, 31, 23), false},
    };
    for (const Case& c : cases) {
        const TimeZone zone(c.zone);
        // Without this a case would inherit the day of the one before. The New Year case leaves a
        // day of 1 January 2031, and the March 2030 start after it would look like a clock set
        // back, keeping that day with its first chest already claimed.
        Prefs().DeleteKey("DatUserQuest");
        Start(c.played);
        PlaySomeOfTheDay();
        Start(c.restarted);
        EXPECT_EQ(IsFreshDay(), c.isNewDay) << c.played.ToIso() << " to " << c.restarted.ToIso();
        EXPECT_EQ(KeptTheDay(), !c.isNewDay) << c.played.ToIso() << " to " << c.restarted.ToIso();
        // With the points at 20 in both outcomes, the claim below depends only on whether the
        // chest is still marked as claimed.
        Quests().dataUser.totalPoint = 20;
        EXPECT_EQ(Quests().ClaimMilestone(20), c.isNewDay) << "the chest is claimed once a day";
    }
}

TEST_F(QuestDay, TheClockSetBackAndForwardAgainLosesNoClaimAndGivesNoneTwice) {
    ReachTheLastChest();
    const int cash = DataUserManager::Instance().data.cash;
    for (const DateTime when : {DateTime(2030, 1, 10, 8), DateTime(2030, 1, 15, 18)}) {
        Start(when);
        for (int point : {20, 40, 60, 80}) EXPECT_FALSE(Quests().ClaimMilestone(point)) << when.ToIso();
        EXPECT_EQ(DataUserManager::Instance().data.cash, cash);
    }
    // A day reset to 0 points would refuse the four claims above as well, so it is this claim that
    // shows the 100 points came through both starts.
    EXPECT_TRUE(Quests().ClaimMilestone(100)) << "the last chest was still to claim";
}

TEST_F(QuestDay, TheBoxDrawsDifferentFacesByTheirWeights) {
    std::array<int, QuestCardBox::kFaces> firsts{};
    // At this count the standard deviation of a share is at most 0.0036 (for a share of one half),
    // so the tolerance of 0.012 below is more than three of them. Fewer draws would need a wider
    // tolerance.
    constexpr int kDraws = 20'000;
    for (int draw = 0; draw < kDraws; ++draw) {
        QuestCardBox box;
        box.DrawUntil(QuestCardBox::kCards);
        std::vector<int> faces = box.rewards;
        std::ranges::sort(faces);
        // The copy is sorted because unique compares neighbours only. It returns the leftover
        // tail, which is empty, beginning at the end, when no face repeats.
        ASSERT_EQ(std::ranges::unique(faces).begin(), faces.end()) << "six different faces";
        ASSERT_EQ(faces.size(), 6u);
        // Only the first face follows the weights directly. Later ones are drawn without those
        // already in the box, which shifts their shares. It is read from the box, as the copy is
        // sorted by now.
        ++firsts.at(box.rewards.front());
    }
    for (int face = 0; face < QuestCardBox::kFaces; ++face) {
        const double share = static_cast<double>(firsts[face]) / kDraws;
        EXPECT_NEAR(share, QuestCardBox::Weights()[face] / 100.0, 0.012) << face;
    }
    for (const auto& [index, card, amount] : {std::tuple{0, Goods::leaf_spring, 1},
                                              {2, Goods::leaf_spring, 3},
                                              {4, Goods::clutch, 2},
                                              {8, Goods::piston, 3}}) {
        EXPECT_EQ(QuestCardBox::Face(index).card, card) << index;
        EXPECT_EQ(QuestCardBox::Face(index).amount, amount) << index;
    }
}

TEST_F(QuestDay, TheLastChestOpensTheBoxWhoseTurnsAreThreeAndThreeMoreAfterTheAd) {
    EXPECT_FALSE(Box().IsOwed());
    ReachTheLastChest();
    EXPECT_FALSE(Box().IsOwed()) << "only the last chest holds the box";
    ASSERT_TRUE(Quests().ClaimMilestone(100));
    EXPECT_FALSE(Quests().ClaimMilestone(100));
    ASSERT_EQ(Box().rewards.size(), 3u);

    EXPECT_FALSE(Quests().OpenMoreCards()) << "the ad is offered after the third card";
    EXPECT_TRUE(Quests().CloseCardBox().empty()) << "nor can the box close before";
    // Position 4 turns once and is refused the second time, -1 and 6 lie outside the six
    // positions, 0 and 5 use up the other two turns, and 2 is refused although it is still face
    // down.
    for (const auto& [position, turns] :
         {std::pair{4, true}, {4, false}, {-1, false}, {6, false}, {0, true}, {5, true}, {2, false}}) {
        EXPECT_EQ(Quests().TurnCard(position) >= 0, turns) << position;
    }
    // Faces are dealt in the order of turning, not by position: 4 was turned first and shows
    // rewards[0], 5 was third and shows rewards[2]. A card still face down gives -1.
    EXPECT_EQ(Box().FaceAt(4), Box().rewards[0]);
    EXPECT_EQ(Box().FaceAt(5), Box().rewards[2]);
    EXPECT_EQ(Box().FaceAt(1), -1);

    ASSERT_TRUE(Quests().OpenMoreCards());
    EXPECT_FALSE(Quests().OpenMoreCards()) << "one ad a box";
    ASSERT_EQ(Box().rewards.size(), 6u);
    EXPECT_TRUE(Quests().CloseCardBox().empty()) << "three more are to be turned first";
    for (int position : {1, 2, 3}) EXPECT_GE(Quests().TurnCard(position), 0);
    EXPECT_LT(Quests().TurnCard(0), 0) << "a seventh turn";

    const int before = Cards();
    const std::vector<QuestCardFace> paid = Quests().CloseCardBox();
    ASSERT_EQ(paid.size(), 6u);
    EXPECT_EQ(Cards(), before + Worth(paid));
    EXPECT_TRUE(Quests().CloseCardBox().empty());
    EXPECT_EQ(Cards(), before + Worth(paid)) << "paid once";
    // The stored counts are compared only after the game has run for a moment, which gives the
    // save time to happen.
    RunFor(0.1);
    EXPECT_EQ(StoredCards(), Cards());
    EXPECT_FALSE(FindRecord<DataUserDailyQuest>("DatUserQuest")->cardBox.IsOwed());
}

TEST_F(QuestDay, ABoxLeftOpenAtMidnightComesBackAsItWasAndPaysOnce) {
    Start(DateTime(2030, 1, 15, 23, 59, 30));
    ReachTheLastChest();
    ASSERT_TRUE(Quests().ClaimMilestone(100));
    for (int position : {3, 1}) ASSERT_GE(Quests().TurnCard(position), 0);
    // A copy, since Box() refers into the live record, which the next start loads anew.
    const QuestCardBox left = Box();

    Start(DateTime(2030, 1, 16, 0, 0, 20));
    EXPECT_TRUE(IsFreshDay());
    EXPECT_EQ(Box().rewards, left.rewards) << "the faces shown are the faces paid";
    EXPECT_EQ(Box().opened, left.opened);
    Quests().dataUser.totalPoint = 100;
    for (int point : {20, 40, 60, 80}) ASSERT_TRUE(Quests().ClaimMilestone(point));
    EXPECT_FALSE(Quests().ClaimMilestone(100)) << "today's box waits until yesterday's is closed";

    // The third turn, after positions 3 and 1 of the evening before, is what lets the box close.
    // Without the ad it pays three cards.
    ASSERT_GE(Quests().TurnCard(0), 0);
    const int before = Cards();
    const std::vector<QuestCardFace> paid = Quests().CloseCardBox();
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_EQ(Cards(), before + Worth(paid));
    // The refused claim above did not use up the chest, so the same claim succeeds once the old
    // box is closed.
    EXPECT_TRUE(Quests().ClaimMilestone(100));

    Start(DateTime(2030, 1, 16, 9));
    EXPECT_EQ(Box().rewards.size(), 3u) << "today's box";
    EXPECT_TRUE(Box().opened.empty());
}

TEST_F(QuestDay, AStoredBoxThatTheRulesCouldNotHaveLeftIsMadeOneTheyCould) {
    struct Case {
        const char* box;
        size_t faces;
        std::vector<int> opened;
    };
    // The third case, traced: four faces are filled up to six, and of the turns 5, 5, 7, 0, 2, 3
    // the repeated 5 and the 7, which is no position, are dropped while the rest keep their order.
    // In the fourth, three faces allow three turns, so the last is cut.
    const Case cases[] = {
        {R"({"Rewards":[],"Opened":[1,2]})", 0, {}},
        {R"({"Rewards":[4,4,9,-1]})", 3, {}},
        {R"({"Rewards":[1,2,3,4],"Opened":[5,5,7,0,2,3]})", 6, {5, 0, 2, 3}},
        {R"({"Rewards":[0,1,2],"Opened":[0,1,2,3],"CountOpenMore":1})", 3, {0, 1, 2}},
        {R"({"Rewards":"many"})", 0, {}},
    };
    for (const Case& c : cases) {
        // The stored date is that of the start below, so the day is not a new one and the record
        // is read as today's.
        Prefs().SetString("DatUserQuest", std::string(R"({"LastDate":")") + DateTime(2030, 1, 15).ToIso() +
                                              R"(","CardBox":)" + c.box + "}");
        Start(DateTime(2030, 1, 15, 12));
        EXPECT_EQ(Box().rewards.size(), c.faces) << c.box;
        EXPECT_EQ(Box().opened, c.opened) << c.box;
        // The count follows from the faces, whatever was stored: 1 for a box of six, 0 for one of
        // three or none. The fourth case stores 1 and comes back with 0.
        EXPECT_EQ(Box().countOpenMore, c.faces > 3 ? 1 : 0) << c.box;
        std::vector<int> faces = Box().rewards;
        std::ranges::sort(faces);
        EXPECT_EQ(std::ranges::unique(faces).begin(), faces.end()) << c.box;
    }
}

} // namespace
} // namespace ribbon
