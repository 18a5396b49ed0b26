// The lucky machine's rules: the reels' draw with its sure triples and no three blanks, what a result pays, the time
// left as it reads, and the event across a month's and a year's end, both changes of summer time and a clock set back,
// on the home screen.

#include <fmt/format.h>

#include <set>

#include "game/data/DataUserManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/luckymachine/LuckyMachineCountDown.h"
#include "game/features/luckymachine/UILuckyMachine.h"
#include "game/home/HomeFixture.h"
#include "support/DataTest.h"
#include "support/TimeZone.h"

namespace ribbon {
namespace {

DataLuckyMachine& Lucky() {
    return DataLuckyMachine::Instance();
}

// The rate defaults to 1 because payment cases build reels by hand, where no draw takes place.
RewardLuckyMachine Symbol(Goods type, int amount, int index, int rate = 1) {
    RewardLuckyMachine symbol;
    symbol.type = type;
    symbol.amount = amount;
    symbol.index = index;
    symbol.rate = rate;
    return symbol;
}

// Each test starts from a loaded data layer without the home screen, so the rules are called
// directly on the singleton.
class LuckyRules : public DataTest {
protected:
    void SetUp() override { Load(); }
};

TEST_F(LuckyRules, EverySixthResultIsASureTripleAndNoneIsThreeBlanks) {
    // Blanks a hundred times likelier than the one symbol that pays, so that three of them would be common.
    Lucky().SetConfigLuckyMachine(
        R"([{"Index":0,"Type":0,"Rate":100},{"Index":1,"Type":0,"Rate":100},{"Index":2,"Type":0,"Rate":100},
            {"Index":3,"Type":0,"Rate":100},{"Index":4,"Type":0,"Rate":100},{"Index":5,"Type":2,"Amount":7,"Rate":3}])",
        "");
    // Six rows with six different indices are accepted. Without this check, a rejected table would
    // leave the draws below running on other symbols.
    ASSERT_EQ(Lucky().dataConfigLuckyMachine.size(), 6u);
    // Starting at 2 shows that the sure triple follows the counter and not the number of draws
    // here: the fourth result takes it from 5 to 0, as (4 + 2) % 6 is 0, and then every sixth one
    // does, up to the 58th.
    Lucky().countSpinLuckyMachine = 2;
    for (int result = 1; result <= 60; ++result) {
        const DataLuckyMachine::Result reels = Lucky().ChooseResult();
        const bool sure = (result + 2) % 6 == 0;
        EXPECT_EQ(Lucky().countSpinLuckyMachine, (result + 2) % 6) << result;
        // The counter is stored with each draw, so the progress towards a sure triple is already
        // in the preferences when the result is known.
        EXPECT_EQ(Prefs().GetInt("CountLuckyMachine"), Lucky().countSpinLuckyMachine) << result;
        EXPECT_TRUE(std::ranges::any_of(reels, [](const auto& reel) { return reel.type != Goods::none; })) << result;
        if (sure) {
            // Index 5 is the one row with a paying type, so a sure triple can only be made of it.
            for (const RewardLuckyMachine& reel : reels) EXPECT_EQ(reel.index, 5) << result;
        }
    }
}

// Each reel pays its own amount, and the sum is doubled when all three share a type. The type
// decides, not the index or the amount: cash of 50, 150 and 400 is three of a kind and pays 600 *
// 2 = 1200.
TEST_F(LuckyRules, AResultPaysWhatTheReelsShowTwiceForThreeOfAKind) {
    const RewardLuckyMachine blank = Symbol(Goods::none, 0, 7);
    struct Case {
        const char* name;
        DataLuckyMachine::Result reels;
        // The expected gain, not the whole wallet. The fields a case leaves out are compared too,
        // so a payment into the wrong one fails.
        DataUser paid;
    };
    // Two of a kind earn no doubling: experience of 40 on either side of a blank pays 80, while
    // three nitro of 1 each pay 6.
    const Case cases[] = {
        {"three cash of different amounts",
         {Symbol(Goods::cash, 50, 0), Symbol(Goods::cash, 150, 1), Symbol(Goods::cash, 400, 2)},
         {.cash = 1200}},
        {"two blanks and cash", {blank, blank, Symbol(Goods::cash, 150, 1)}, {.cash = 150}},
        {"one of each",
         {Symbol(Goods::nitro, 1, 3), Symbol(Goods::shield, 1, 4), Symbol(Goods::exp_car, 15, 5)},
         {.nitro = 1, .shield = 1, .expCar = 15}},
        {"a sure triple",
         {Symbol(Goods::nitro, 1, 3), Symbol(Goods::nitro, 1, 3), Symbol(Goods::nitro, 1, 3)},
         {.nitro = 6}},
        {"a blank between", {Symbol(Goods::exp_car, 40, 6), blank, Symbol(Goods::exp_car, 40, 6)}, {.expCar = 80}},
    };
    for (const Case& c : cases) {
        // A copy, since Pay changes the wallet in place. The wallet also carries over from case to
        // case, so only differences can be compared.
        const DataUser before = DataUserManager::Instance().data;
        DataLuckyMachine::Pay(c.reels);
        const DataUser& after = DataUserManager::Instance().data;
        EXPECT_EQ(after.cash - before.cash, c.paid.cash) << c.name;
        EXPECT_EQ(after.nitro - before.nitro, c.paid.nitro) << c.name;
        EXPECT_EQ(after.shield - before.shield, c.paid.shield) << c.name;
        EXPECT_EQ(after.expCar - before.expCar, c.paid.expCar) << c.name;
    }
}

TEST_F(LuckyRules, ATableWithTooFewSymbolsForAReelLeavesTheAuthoredOne) {
    const std::string before = ToJson(Lucky().dataConfigLuckyMachine);
    // Six rows, but index 0 comes twice, which leaves five different symbols. The number of rows
    // alone would not tell this table from the accepted one of the first test.
    Lucky().SetConfigLuckyMachine(R"([{"Index":0,"Type":1,"Amount":5,"Rate":1},{"Index":0,"Type":2,"Amount":1,"Rate":1},
        {"Index":1,"Type":3,"Rate":1},{"Index":2,"Type":3,"Rate":1},{"Index":3,"Type":3,"Rate":1},{"Index":4,"Type":3,"Rate":1}])",
                                  "");
    EXPECT_EQ(ToJson(Lucky().dataConfigLuckyMachine), before);
}

TEST_F(LuckyRules, AReelHoldsItsStopFirstAndEveryOtherSymbolOnce) {
    const RewardLuckyMachine& stop = Lucky().dataConfigLuckyMachine.at(3);
    const std::vector<RewardLuckyMachine> reel = Lucky().ReelAround(stop);
    // A shorter reel could not fill its visible cells without showing a symbol twice. The cast
    // keeps the comparison between signed numbers.
    ASSERT_GE(int(reel.size()), DataLuckyMachine::kCellsPerReel);
    EXPECT_EQ(reel.front(), stop);
    std::set<int> indices;
    for (const RewardLuckyMachine& symbol : reel) indices.insert(symbol.index);
    // The set drops duplicates, so equal sizes mean that no index occurs twice on the reel.
    EXPECT_EQ(indices.size(), reel.size());
}

// Fractions of a second are cut off, not rounded (59.9 reads as 59), and negative time reads as
// zero. Hours do not wrap at a day: 1e9 seconds are 277777 hours with 2800 seconds over, which is
// 46:40.
TEST(LuckyCountDown, TheTimeLeftReadsAsHoursMinutesAndSeconds) {
    const std::pair<double, const char*> cases[] = {{3725, "01:02:05"},   {59, "00:00:59"},  {59.9, "00:00:59"},
                                                    {5400, "01:30:00"},   {0.4, "00:00:00"}, {-12, "00:00:00"},
                                                    {1e9, "277777:46:40"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LuckyMachineCountDown::TimeText(seconds), text) << seconds;
}

/// Home at the event's level, with two coins held and today's login reward taken.
class LuckyHome : public HomeFixture {
protected:
    // Only fills the store. Nothing is launched here, because each test picks its own clock and
    // event start through LaunchAt.
    void SetUp() override {
        stored["FirstOpen"] = int64_t{1};
        stored["Level"] = int64_t{12};
        stored["NumberCoinLuckyMachine"] = int64_t{2};
        stored["data_special_deal"] = kDealsBought;
        stored["DataMapSave"] = R"({"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})";
    }

    /// Launches at `now` on an event that began, and that home last ran, at `began`.
    void LaunchAt(DateTime now, DateTime began) {
        // Ends the run of the previous case first. The records are then written before Launch, so
        // that the new run starts from them.
        Quit();
        // Both fields take the same ticks through the repeated {0}; the doubled braces are literal
        // braces of the JSON.
        stored["TimeLuckyMachine"] = fmt::format(R"({{"TimeCountDown":{0},"LastDate":{0}}})", began.Ticks());
        stored["data_daily_reward_new2"] =
            fmt::format(R"({{"FirstTime": {0}, "LastTime": {0}, "IsCollect": true}})", now.Ticks());
        // The clock has to stand at the case's time before the launch, because home decides during
        // it whether the event goes on.
        SetNow(now);
        Launch();
        // Past the ad that greets a returning player
        RunFor(1);
        // The ad need not appear on each launch, so it is closed only when it is there.
        if (IsShown("LocalAd/btnClose")) Tap("LocalAd/btnClose");
        WaitForTaps("HomeUI/btnPlay");
    }
};

TEST_F(LuckyHome, TheEventResumesOrEndsAcrossTheCalendarsNightsAndAClockSetBack) {
    struct Case {
        const char* night;
        const char* zone;
        DateTime began; ///< local time of the event's start, when home also last ran it
        DateTime now;   ///< of the launch
        bool running;   ///< home resumes it
    };
    // Elapsed time alone does not decide. Fifteen minutes within one day, 01:40 to 01:55, leave
    // the event running, while fifteen minutes across midnight, 23:50 to 00:05, end it. A clock
    // that stands before the start ends it as well.
    const Case cases[] = {
        {"ten minutes in", "UTC", {2030, 1, 15, 12}, {2030, 1, 15, 12, 10}, true},
        {"over", "UTC", {2030, 1, 15, 12}, {2030, 1, 15, 12, 31}, false},
        {"past a month's end", "UTC", {2030, 1, 31, 23, 50}, {2030, 2, 1, 0, 5}, false},
        {"past a year's end", "UTC", {2030, 12, 31, 23, 45}, {2031, 1, 1, 0, 1}, false},
        {"before the clocks go forward", "Europe/Berlin", {2030, 3, 31, 1, 40}, {2030, 3, 31, 1, 55}, true},
        // The local clock that the event is timed by has jumped an hour.
        {"across the hour that is skipped", "Europe/Berlin", {2030, 3, 31, 1, 50}, {2030, 3, 31, 3, 5}, false},
        {"in the hour that comes twice", "Europe/Berlin", {2030, 10, 27, 2, 10}, {2030, 10, 27, 2, 20}, true},
        {"the clock set back an hour", "UTC", {2030, 1, 15, 12}, {2030, 1, 15, 11}, false},
        {"the clock set back a year", "UTC", {2030, 1, 15, 12}, {2029, 1, 15, 12}, false},
    };
    for (const Case& c : cases) {
        // A named object, so that it lives until the end of the iteration; an unnamed temporary
        // would be gone before the launch.
        const TimeZone zone(c.zone);
        LaunchAt(c.now, c.began);
        EXPECT_EQ(Lucky().isActiveEvent, c.running) << c.night;
        EXPECT_EQ(IsShown("HomeUI/btnLuckyMachine"), c.running) << c.night;
        EXPECT_FALSE(IsShown("UIPopupLuckyMachine")) << c.night << ": a resumed event announced again";
        // The coins outlive the event: they stay at 2 in memory and in the store whether it
        // resumes or ends.
        EXPECT_EQ(Lucky().numberCoinLuckyMachine, 2) << c.night << ": a coin was lost";
        EXPECT_EQ(Prefs().GetInt("NumberCoinLuckyMachine"), 2) << c.night;
    }
}

TEST_F(LuckyHome, TheSlotMachineSpendsTheCoinsAndPaysEachSpinOnce) {
    LaunchAt(DateTime(2030, 1, 15, 12), DateTime(2030, 1, 15, 12));
    // Set in memory after the launch, replacing the two stored coins. A counter of 4 puts the sure
    // triple on the second result.
    Lucky().numberCoinLuckyMachine = 3;
    Lucky().countSpinLuckyMachine = 4;
    UILuckyMachine& machine = Hub().Get<UILuckyMachine>();
    // Opening takes the coins out of the store at once and draws the first result, which moves the
    // counter from 4 to 5 before any spin.
    machine.Show();
    EXPECT_EQ(Prefs().GetInt("NumberCoinLuckyMachine"), 0);
    EXPECT_EQ(Prefs().GetInt("CountLuckyMachine"), 5);
    WaitForTaps("UILuckyMachine/btnSpin");

    // The result chosen at the opening, then the sure triple, each paid once however often the button is pressed.
    for (const int counter : {5, 0}) {
        const DataUser before = DataUserManager::Instance().data;
        // The second tap of the pair must neither start nor pay another spin.
        DoubleTap("UILuckyMachine/btnSpin");
        Step();
        EXPECT_TRUE(machine.IsSpinning());
        EXPECT_TRUE(Hub().IsMasked());
        ASSERT_TRUE(RunUntil([&] { return !machine.IsSpinning(); }, 10));
        EXPECT_FALSE(Hub().IsMasked());
        // Still 5 when the first spin stops, so the next result is drawn only after that; by the
        // second stop the counter has wrapped to 0.
        EXPECT_EQ(Prefs().GetInt("CountLuckyMachine"), counter);
        const DataLuckyMachine::Result& reels = machine.ListReward();
        if (counter == 0) {
            EXPECT_TRUE(std::ranges::all_of(reels, [&](const auto& reel) { return reel == reels[0]; }));
            EXPECT_NE(reels[0].type, Goods::none);
        }
        // The expected pay is worked out from the reels the machine shows, so the wallet must
        // agree with what the player sees, whichever symbols were drawn.
        DataUser paid{};
        const int factor = DataLuckyMachine::Factor(reels);
        for (const RewardLuckyMachine& reel : reels) {
            if (reel.type == Goods::cash) paid.cash += reel.amount * factor;
            if (reel.type == Goods::nitro) paid.nitro += reel.amount * factor;
            if (reel.type == Goods::shield) paid.shield += reel.amount * factor;
            if (reel.type == Goods::exp_car) paid.expCar += reel.amount * factor;
        }
        const DataUser& after = DataUserManager::Instance().data;
        EXPECT_EQ(after.cash - before.cash, paid.cash) << counter;
        EXPECT_EQ(after.nitro - before.nitro, paid.nitro) << counter;
        EXPECT_EQ(after.shield - before.shield, paid.shield) << counter;
        EXPECT_EQ(after.expCar - before.expCar, paid.expCar) << counter;
        RunFor(2);
    }

    // Used up, a spin does nothing; leaving goes on.
    EXPECT_EQ(machine.CountSpin(), 0);
    EXPECT_FALSE(IsShown("UILuckyMachine/btnSpin"));
    // The button is hidden and cannot be tapped, so its handler is called directly to show that it
    // refuses by itself.
    machine.OnClickSpin();
    EXPECT_FALSE(machine.IsSpinning());
    // The refused spin draws no result either, or the counter would have moved on to 1.
    EXPECT_EQ(Prefs().GetInt("CountLuckyMachine"), 0);
    Tap("UILuckyMachine/objGroupButton/btnNoThanks");
    EXPECT_TRUE(RunUntil([] { return !IsShown("UILuckyMachine"); }, 3));
}

} // namespace
} // namespace ribbon
