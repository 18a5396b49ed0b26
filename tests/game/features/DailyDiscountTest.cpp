// The daily discount's calendar and its payments: the cycle of 15 shown and 2 hidden days across month and year ends,
// summer time and a clock set back; the day's items renewed once a day, by a new date or by the countdown at midnight;
// and every item taken for an ad or by an offer, or not, paying exactly what it shows once, with the step rewards that
// the offers reach claimed once each.

#include <fmt/format.h>

#include <numeric>

#include "engine/data/StoredRecord.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/dailydiscount/DataDailyDiscount.h"
#include "game/features/dailydiscount/UIDailyDiscount.h"
#include "game/features/dailydiscount/UIPopupReward.h"
#include "game/home/HomeFixture.h"
#include "game/ui/widgets/TimerMission.h"
#include "support/DataTest.h"
#include "support/TimeZone.h"

namespace ribbon {
namespace {

DataDailyDiscount& Discount() {
    return DataDailyDiscount::Instance();
}

/// A cycle that began at `start`, half way up its steps, with the demonstration seen.
std::string CycleFrom(DateTime start, DateTime lastOpen) {
    return fmt::format(R"({{"StartDay": {}, "LastOpenDay": {}, "CurrentStep": 7, "CurrentDayPurchase": 7,
        "IsFirstOpen": true, "ListRewardReceived": [0, 1, 2, 3, 4, 5, 6], "ListItemReceived": [0, 2]}})",
                       start.Ticks(), lastOpen.Ticks());
}

class DiscountCalendar : public DataTest {
protected:
    /// Starts at `now` on that stored cycle.
    void LoadWith(const std::string& cycle, DateTime now) {
        Quit();
        stored["DataDailyDiscount"] = cycle;
        SetNow(now);
        Load();
    }
};

TEST_F(DiscountCalendar, FifteenDaysShownTwoHiddenThenACycleFromNothing) {
    struct Case {
        const char* zone;
        DateTime start;
        DateTime now;
        bool isShown;
        bool isNewCycle;
    };
    const Case cases[] = {
        {"UTC", DateTime(2030, 1, 15, 23, 59), DateTime(2030, 1, 15, 0, 1), true, false},
        {"UTC", DateTime(2030, 1, 15, 23, 59), DateTime(2030, 1, 29, 23, 50), true, false}, // day 14
        {"UTC", DateTime(2030, 1, 15, 23, 59), DateTime(2030, 1, 30, 0, 0), false, false},  // day 15
        {"UTC", DateTime(2030, 1, 15, 8), DateTime(2030, 1, 31, 23, 50), false, false},     // day 16
        {"UTC", DateTime(2030, 1, 15, 8), DateTime(2030, 2, 1, 0, 0, 1), true, true},       // day 17
        {"UTC", DateTime(2030, 1, 15, 8), DateTime(2030, 3, 20, 12), true, true},           // long away
        // Across a month's end, February's and a year's.
        {"UTC", DateTime(2030, 2, 20, 12), DateTime(2030, 3, 6, 12), true, false},
        {"UTC", DateTime(2030, 2, 20, 12), DateTime(2030, 3, 7, 12), false, false},
        {"UTC", DateTime(2030, 12, 20, 22), DateTime(2031, 1, 3, 1), true, false},
        {"UTC", DateTime(2030, 12, 20, 22), DateTime(2031, 1, 6, 1), true, true},
        // Summer time: a short night and a long one count as one day each.
        {"Europe/Berlin", DateTime(2030, 3, 17, 1, 30), DateTime(2030, 4, 1, 0, 30), false, false},
        {"Europe/Berlin", DateTime(2030, 3, 17, 1, 30), DateTime(2030, 3, 31, 23, 30), true, false},
        {"Europe/Berlin", DateTime(2030, 10, 13, 2, 30), DateTime(2030, 10, 28, 0, 10), false, false},
        {"Europe/Berlin", DateTime(2030, 10, 13, 2, 30), DateTime(2030, 10, 30, 0, 10), true, true},
        // A clock set back keeps the cycle as it was.
        {"UTC", DateTime(2030, 1, 15, 12), DateTime(2030, 1, 10, 12), true, false},
        {"UTC", DateTime(2030, 1, 15, 12), DateTime(2029, 1, 15, 12), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} from {} at {}", c.zone, c.start.ToIso(), c.now.ToIso()));
        const TimeZone zone(c.zone);
        LoadWith(CycleFrom(c.start, c.start.Date()), c.now);
        EXPECT_EQ(Discount().CanShowDaily(), c.isShown);
        EXPECT_EQ(Discount().CanShowDaily(), c.isShown || c.isNewCycle) << "asked again";
        const DataUserDailyDiscount kept = LoadRecord<DataUserDailyDiscount>("DataDailyDiscount");
        if (c.isNewCycle) {
            EXPECT_EQ(kept.startDay, DateTime::Today());
            EXPECT_EQ(kept.currentStep, 0);
            EXPECT_EQ(kept.currentDayPurchase, 0);
            EXPECT_FALSE(kept.isFirstOpen) << "the demonstration is due again";
            EXPECT_TRUE(kept.listRewardReceived.empty());
        } else {
            EXPECT_EQ(kept.startDay, c.start);
            EXPECT_EQ(kept.currentStep, 7);
        }
    }
}

TEST_F(DiscountCalendar, TheDaysItemsRenewOnceOnEachLaterDay) {
    struct Case {
        const char* zone;
        DateTime lastOpen;
        DateTime now;
        bool isRenewed;
    };
    const Case cases[] = {
        {"UTC", DateTime(2030, 1, 15, 0, 0), DateTime(2030, 1, 15, 23, 50), false},
        {"UTC", DateTime(2030, 1, 15, 0, 0), DateTime(2030, 1, 16, 0, 0, 1), true},
        {"UTC", DateTime(2030, 1, 31, 0, 0), DateTime(2030, 2, 1, 9), true},
        {"UTC", DateTime(2030, 12, 31, 0, 0), DateTime(2031, 1, 1, 0, 30), true},
        {"Europe/Berlin", DateTime(2030, 3, 31, 0, 0), DateTime(2030, 3, 31, 3, 30), false},
        {"Europe/Berlin", DateTime(2030, 10, 27, 0, 0), DateTime(2030, 10, 27, 2, 30), false},
        {"Europe/Berlin", DateTime(2030, 10, 27, 0, 0), DateTime(2030, 10, 28, 0, 5), true},
        // A clock set back renews nothing, nor does its return to the day that was open.
        {"UTC", DateTime(2030, 1, 15, 0, 0), DateTime(2030, 1, 14, 12), false},
        {"UTC", DateTime(2030, 1, 15, 0, 0), DateTime(2029, 12, 31, 23), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} from {} at {}", c.zone, c.lastOpen.ToIso(), c.now.ToIso()));
        const TimeZone zone(c.zone);
        LoadWith(CycleFrom(c.lastOpen, c.lastOpen), c.now);
        EXPECT_EQ(Discount().RenewDay(), c.isRenewed);
        EXPECT_FALSE(Discount().RenewDay()) << "twice in a day";
        const DataUserDailyDiscount kept = LoadRecord<DataUserDailyDiscount>("DataDailyDiscount");
        EXPECT_EQ(kept.listItemReceived.empty(), c.isRenewed);
        EXPECT_EQ(kept.lastOpenDay, c.isRenewed ? DateTime::Today() : c.lastOpen);
        EXPECT_EQ(kept.currentStep, 7) << "a new day keeps the steps";
    }
}

TEST_F(DiscountCalendar, EachStepIsDueOnceAndOffersPastTheLastRaiseNothing) {
    LoadWith(R"({"StartDay": 0})", DateTime(2030, 1, 15, 12));
    const DataItemDailyDiscount& offer = Discount().DataItemConfig.at(2);
    const DataItemDailyDiscount& ad = Discount().DataItemConfig.at(0);
    ASSERT_EQ(offer.currency, DiscountCurrency::Offer);
    ASSERT_EQ(ad.currency, DiscountCurrency::Ads);
    EXPECT_TRUE(Discount().TakeItem(ad));
    EXPECT_EQ(Discount().DataUser.currentStep, 0) << "an ad moves no step";
    EXPECT_EQ(Discount().RewardDue(), nullptr);
    for (int step = 1; step <= 20; ++step) {
        Discount().DataUser.listItemReceived.clear();
        ASSERT_TRUE(Discount().TakeItem(offer));
        EXPECT_FALSE(Discount().TakeItem(offer)) << "once a day";
        EXPECT_EQ(Discount().DataUser.currentStep, std::min(step, DataDailyDiscount::kMaxStep));
        EXPECT_EQ(Discount().DataUser.currentDayPurchase, step);
        const DataRewardDailyDiscount* due = Discount().RewardDue();
        if (step > DataDailyDiscount::kMaxStep) {
            EXPECT_EQ(due, nullptr) << step;
            continue;
        }
        ASSERT_NE(due, nullptr) << step;
        EXPECT_EQ(due->step, step);
        EXPECT_TRUE(Discount().ClaimReward(due->index));
        EXPECT_FALSE(Discount().ClaimReward(due->index));
        EXPECT_EQ(Discount().RewardDue(), nullptr);
    }
}

/// Home at the daily discount's level on a shown day, with today's login reward taken and no ads between screens.
class DiscountScreen : public HomeFixture {
protected:
    void SetUp() override {
        stored["FirstOpen"] = int64_t{1};
        stored["data_special_deal"] = kDealsBought;
        stored["no_ads"] = int64_t{1};
        stored["Level"] = int64_t{7};
        stored["DATA_USER"] = R"({"Cash": 1000})";
        stored["DataMapSave"] = R"({"Data": {"City_Building": {"CurrentMapIndex": 4, "OpenedMapIndex": 4}}})";
        stored["data_daily_reward_new2"] = fmt::format(R"({{"FirstTime": {0}, "LastTime": {0}, "IsCollect": true}})",
                                                       DateTime(2030, 1, 15, 12).Ticks());
        stored["DataDailyDiscount"] =
            fmt::format(R"({{"StartDay": {}, "IsFirstOpen": true}})", DateTime(2030, 1, 10).Ticks());
        Start();
    }

    void Open() {
        Tap("HomeUI/icDailyDiscount/btnDailyDiscount");
        ASSERT_TRUE(RunUntil([] { return Hub().Get<UIDailyDiscount>().IsOpen() && !Hub().IsMasked(); }));
    }

    static std::string Item(int index) { return fmt::format("UIDailyDiscount/listItemDailyDiscount[{}]", index); }

    /// The wallet and the cards, the owned skins and cars.
    struct Holdings {
        int cash, nitro, shield, expCar;
        int leafSpring, clutch, piston;
        int skins, cars;

        bool operator==(const Holdings&) const = default;
    };
    static Holdings Hold() {
        const DataUserManager& user = DataUserManager::Instance();
        int skins = 0;
        for (const auto& [id, item] : CarSkinDatabaseManager::Instance().Items())
            skins += CarSkinDatabaseManager::Instance().IsOwned(id);
        int cars = 0;
        for (const auto& [id, item] : CarDataBaseManager::Instance().Items())
            cars += CarDataBaseManager::Instance().IsOwned(id);
        return {user.data.cash,   user.data.nitro, user.data.shield,
                user.data.expCar, user.leafSpring, user.clutch,
                user.piston,      skins,           cars};
    }
    /// What the goods add to the holdings.
    static Holdings Add(Holdings holdings, const std::vector<RewardItem>& goods) {
        for (const RewardItem& reward : goods) {
            switch (reward.type) {
                case Goods::cash: holdings.cash += reward.amount; break;
                case Goods::nitro: holdings.nitro += reward.amount; break;
                case Goods::shield: holdings.shield += reward.amount; break;
                case Goods::exp_car: holdings.expCar += reward.amount; break;
                case Goods::leaf_spring: holdings.leafSpring += reward.amount; break;
                case Goods::clutch: holdings.clutch += reward.amount; break;
                case Goods::piston: holdings.piston += reward.amount; break;
                case Goods::skin: ++holdings.skins; break;
                case Goods::car: ++holdings.cars; break;
                default: ADD_FAILURE() << "no such goods in the discount";
            }
        }
        return holdings;
    }
    void ExpectInputFree() {
        ASSERT_TRUE(RunUntil([] { return !Hub().IsMasked(); }));
        EXPECT_TRUE(Hub().Get<UIDailyDiscount>().IsOpen());
        WaitForTaps("UIDailyDiscount/btnBack");
    }
};

// Every item, taken or not: an ad watched or an offer taken pays what the item shows once, however often the popup's
// close is tapped, and an offer also claims the step it reaches once; an ad abandoned or an offer declined changes
// nothing. Input is free afterwards either way.
TEST_F(DiscountScreen, EveryItemPaysWhatItShowsOnceWhenTakenAndNothingOtherwise) {
    Open();
    const std::vector<DataItemDailyDiscount> items = Discount().DataItemConfig;
    for (const bool isTaken : {false, true}) {
        for (const DataItemDailyDiscount& item : items) {
            SCOPED_TRACE(fmt::format("item {} {}", item.index, isTaken ? "taken" : "not taken"));
            const bool isOffer = item.currency == DiscountCurrency::Offer;
            const Holdings before = Hold();
            const int step = Discount().DataUser.currentStep;
            const DataRewardDailyDiscount& next = Discount().DataRewardConfig.at(step);
            if (isOffer) {
                Tap(Item(item.index) + "/btnPurchase");
                Tap(isTaken ? "LocalOffer/btnTake" : "LocalOffer/btnDecline");
            } else {
                Tap(Item(item.index) + "/btnAds");
                if (isTaken) {
                    WatchAd();
                } else {
                    RunFor(1);
                    Tap("LocalAd/btnClose");
                }
            }
            if (!isTaken) {
                RunFor(1);
                EXPECT_FALSE(Hub().IsShowing<UIPopupReward>());
                EXPECT_EQ(Hold(), before);
                EXPECT_FALSE(Discount().IsItemReceived(item.index));
                ExpectInputFree();
                continue;
            }
            ASSERT_TRUE(RunUntil([] { return Hub().Get<UIPopupReward>().IsOpen(); }));
            EXPECT_EQ(Hold(), before) << "nothing before the popup closes";
            DoubleTap("UIPopupReward/btnClose");
            ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIPopupReward>(); }));
            Holdings expected = Add(before, item.listRewardItem);
            if (isOffer) {
                // The step that the offer reached is claimed, a car with its reveal.
                ASSERT_TRUE(RunUntil([&] { return Discount().IsRewardReceived(next.index); }, 5));
                expected = Add(expected, {next.rewardItem});
            }
            RunFor(2);
            EXPECT_EQ(Hold(), expected);
            EXPECT_EQ(Discount().DataUser.currentStep, step + (isOffer ? 1 : 0));
            EXPECT_TRUE(IsShown(Item(item.index) + "/objBuyDone"));
            ExpectInputFree();
        }
    }
    EXPECT_EQ(Discount().DataUser.listItemReceived.size(), items.size());
}

// Taken offers beyond the last step pay their goods and no step again.
TEST_F(DiscountScreen, OffersPastTheLastStepPayTheirGoodsAndNoStep) {
    Quit();
    std::vector<int> claimed(DataDailyDiscount::kMaxStep);
    std::iota(claimed.begin(), claimed.end(), 0);
    stored["DataDailyDiscount"] = fmt::format(R"({{"StartDay": {}, "IsFirstOpen": true, "CurrentStep": 14,
        "ListRewardReceived": {}}})",
                                              DateTime(2030, 1, 10).Ticks(), ToJson(claimed));
    Start();
    Open();
    const DataItemDailyDiscount& offer = Discount().DataItemConfig.at(2);
    const Holdings before = Hold();
    Tap(Item(2) + "/btnPurchase");
    Tap("LocalOffer/btnTake");
    ASSERT_TRUE(RunUntil([] { return Hub().Get<UIPopupReward>().IsOpen(); }));
    Tap("UIPopupReward/btnClose");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIPopupReward>(); }));
    RunFor(2);
    EXPECT_EQ(Hold(), Add(before, offer.listRewardItem));
    EXPECT_EQ(Discount().DataUser.currentStep, DataDailyDiscount::kMaxStep);
    EXPECT_EQ(Discount().DataUser.listRewardReceived.size(), claimed.size());
    ExpectInputFree();
}

// The countdown's end at midnight renews the day's items on the open screen and stamps the day, so that the next
// opening that day renews nothing more; the first opening of a cycle shows its demonstration once.
TEST_F(DiscountScreen, MidnightRenewsTheItemsOnceAndTheDemonstrationRunsOnce) {
    Quit();
    stored["DataDailyDiscount"] = fmt::format(R"({{"StartDay": {}}})", DateTime(2030, 1, 10).Ticks());
    SetNow(DateTime(2030, 1, 15, 23, 59, 40));
    Start();
    Open();
    EXPECT_TRUE(Discount().DataUser.isFirstOpen);
    Tap(Item(0) + "/btnAds");
    WatchAd();
    Tap("UIPopupReward/btnClose");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIPopupReward>(); }));
    EXPECT_TRUE(IsShown(Item(0) + "/objBuyDone"));
    ASSERT_TRUE(RunUntil([] { return !IsShown(Item(0) + "/objBuyDone"); }, 30)) << "midnight renews the items";
    EXPECT_EQ(DateTime::Now().Date(), DateTime(2030, 1, 16));
    EXPECT_EQ(Discount().DataUser.lastOpenDay, DateTime(2030, 1, 16));
    Tap(Item(0) + "/btnAds");
    WatchAd();
    Tap("UIPopupReward/btnClose");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIPopupReward>(); }));
    Tap("UIDailyDiscount/btnBack");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIDailyDiscount>(); }));
    Open();
    EXPECT_FALSE(Hub().IsMasked()) << "no second demonstration";
    EXPECT_TRUE(IsShown(Item(0) + "/objBuyDone")) << "taken after midnight, kept for the day";
}

} // namespace
} // namespace ribbon
