/*
 * Pins down what the logging calls send: event names, parameters with their types, user properties
 * and revenue records. A test makes a call and reads the lines it added to the scripted reports,
 * rendered as text for comparison. Counters and the day of the first start live in the preferences
 * and carry over from call to call and across a restart, so the order of calls is part of what is
 * expected. Tests that look at exact lists clear the reports after the launch, which sends events
 * of its own.
 */
#include "game/services/FirebaseCtrl.h"
#include "game/services/FirebaseEvent.h"
#include "game/services/ScriptedServices.h"

namespace ribbon {
namespace {

/// The event that a call sends, with its parameters, and whether the user properties came just before it.
struct Sent {
    std::string name;
    // Written as name=value:type, with i for integers, d for doubles and s for text, as in
    // "level=5:i duration=41.5:d". A right value sent with the wrong type therefore still fails.
    std::string parameters;
    bool hasProperties = false;

    bool operator==(const Sent&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Sent.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Sent& sent, std::ostream* out) {
    *out << sent.name << " {" << sent.parameters << "}" << (sent.hasProperties ? " after the properties" : "");
}

class Analytics : public ServicesTest {
protected:
    static FirebaseCtrl& Logger() { return FirebaseCtrl::Instance(); }

    // Judges a call by how many lines it adds: none gives "(nothing)", one is an event alone, and
    // three are accepted when they begin with the level and daily_active properties, in that
    // order. Any other number fails the expectation, though the last line is still returned for
    // comparison.
    Sent Send(const std::function<void()>& call) {
        const size_t before = sdk.reports.lines.size();
        call();
        const std::vector<ScriptedReports::Line>& lines = sdk.reports.lines;
        if (lines.size() == before) return {"(nothing)"};
        const ScriptedReports::Line& event = lines.back();
        // The size is compared first, which keeps the two indices after it within the list.
        const bool hasProperties = lines.size() == before + 3 && lines[before].isProperty &&
                                   lines[before].name == "level" && lines[before + 1].name == "daily_active";
        EXPECT_TRUE(hasProperties || lines.size() == before + 1) << event.name << " sent more than it should";
        return {event.name, DescribeParameters(event.parameters), hasProperties};
    }

    std::string Property(std::string_view name) const {
        // Goes backwards because a property is sent many times and the latest value is the one in
        // force.
        for (auto line = sdk.reports.lines.rbegin(); line != sdk.reports.lines.rend(); ++line) {
            if (line->isProperty && line->name == name) return DescribeParameters(line->parameters);
        }
        return "(never set)";
    }
};

TEST_F(Analytics, EveryEventHasItsNameItsTypedParametersAndWhereDueTheUserProperties) {
    Launch();
    struct Case {
        std::function<void()> call;
        Sent sent;
    };
    FirebaseCtrl& log = Logger();
    // All rows run after one launch, so their order matters. The two rewarded rows count 1 and 2
    // while the interstitial starts a count of its own at 1, and the session row says 2 because
    // the launch has already logged the first. Some enumerators go out as numbers, such as
    // end_lose_0 as 4, and others by name, such as die. Reordering the first kind or renaming the
    // second changes what is sent.
    const Case cases[] = {
        {[&] { log.OpenGameNormal(); }, {"OpenGameNormal", "", true}},
        {[&] { log.OpenGameFromNotification(); }, {"OpenGameFromNotification", "", true}},
        {[&] { log.LogEventScreenHome(); }, {"Screen_Home", "", true}},
        {[&] { log.LogEventScreenShop(); }, {"Screen_Shop", "", true}},
        {[&] { log.LogEventActionUser(ActionScreen::click_shop); }, {"Action_Screen", "Action=1:i", false}},
        {[&] { log.LogEventGamePlay(2); }, {"Play_Level2", "", true}},
        {[&] { log.LogEventGamePlayLevel(2); }, {"Gameplay_Level2", "", true}},
        {[&] { log.LogEventGameEnd(30); }, {"End_Level30", "", true}},
        {[&] { log.LogEventGamePlayWin(3); }, {"Gameplay_Win_Level3", "", true}},
        {[&] { log.LogEventGamePlayLose(3); }, {"Gameplay_Lose_Level3", "", true}},
        {[&] { log.LogEventShowAdsCar(); }, {"show_rw_get_car", "", true}},
        {[&] { log.LogEventLevel(5, ActionInLevel::end_lose_0, 41.5); },
         {"level_status", "level=5:i action_level=4:i duration=41.5:d", true}},
        {[&] { log.LogEventLevel(2, ActionInLevel::start); }, {"level_status", "level=2:i action_level=0:i", true}},
        {[&] { log.LogEventAds(Ads_type::reward, AdPosRw::get_skin_shop); },
         {"ad_status", "ad_type=1:i ad_position=get_skin_shop:s rewards_count=1:i", true}},
        {[&] { log.LogEventAds(Ads_type::reward, AdPosRw::get_wheel_shop); },
         {"ad_status", "ad_type=1:i ad_position=get_wheel_shop:s rewards_count=2:i", true}},
        {[&] { log.LogEventAds(Ads_type::inter, AddButton::gameplay_win); },
         {"ad_status", "ad_type=0:i ad_position=gameplay_win:s inters_count=1:i", false}},
        {[&] { log.LogEventBuyCar(MethodShow::MaxUpgrade, BuyValue::higher); },
         {"BuyNewCar", "MethodShow=MaxUpgrade:s BuyValue=higher:s", true}},
        {[&] { log.LogEventTryCar(BuyValue::none, "None"); }, {"TryCar", "TryValue=none:s CarBane=None:s", true}},
        {[&] { log.LogEventGamePlaySuperKart(4, 2, ActionLevel::use_nitro); },
         {"GamePlaySuperKart", "Level=4:i Pos=2:i Action=use_nitro:s", true}},
        {[&] { log.LogEventGameDestroyTank(ActionLevel::end); }, {"GamePlayDestroyTank", "Action=end:s", true}},
        {[&] { log.LogEventMission(ActionInMission::adsTimeDestroyTank); },
         {"StatusMission", "ActionInMission=adsTimeDestroyTank:s", true}},
        {[&] { log.LogEventActionSuperKart(3, ActionSuperKart::die); },
         {"StatusSuperKart", "Level=3:i ActionSuperKart=die:s", true}},
        {[&] { log.LogEventOpenChest(ModeGame::DestroyTank, 2); },
         {"OpenChest", "ModeGame=DestroyTank:s IndexChest=2:i", true}},
        {[&] { log.LogEventDailyDiscount(6, ActionDailyDiscount::buy); },
         {"DailyDiscount", "Level=6:i ActionDailyDiscount=buy:s", true}},
        {[&] { log.LogStackPackDailyDiscount(3); }, {"DailyDiscount_Stack", "Stack=3:s", true}},
        {[&] { log.LogEventLuckyMachine(9, ActionLuckyMachine::open); },
         {"LuckyMachine", "Level=9:i ActionLuckyMachine=open:s", true}},
        {[&] { log.LogEventLuckyMachineStatus(9, ActionLuckyMachine::spin_noads); },
         {"slot_machine", "Level=9:i ActionLuckyMachine=spin_noads:s", true}},
        {[&] { log.LogTrackingSession(); }, {"Tracking_Session", "Day=0:s Count=2:s", true}},
        {[&] { log.LogEventCheckPoint(4, 2); }, {"checkpoint", "level=4:i name_checkpoint=2:i", false}},
        {[&] { log.LogEventNitro(4, 3, 1); }, {"nitroLevel", "level=4:i count_nitro=3:i pos_checkpoint=1:i", false}},
        {[&] { log.LogEventQuest(5, 40); }, {"quest_status", "Level=5:i point=40:i", true}},
        {FirebaseEvent::LogFAADsCount, {"show_FA_ads", "", false}},
        {FirebaseEvent::LogRwADsCount, {"show_rw_ads", "", false}},
        {FirebaseEvent::LogRwFAADsCount, {"show_rwfa_ads", "", false}},
    };
    for (const Case& test : cases) EXPECT_EQ(Send(test.call), test.sent);

    EXPECT_EQ(Property("level"), "value=1:s") << "the current stage's number";
    EXPECT_EQ(Property("daily_active"), "value=0:s");
    // The counters are kept in the preferences and have to match the last numbers sent by the rows
    // above.
    EXPECT_EQ(Prefs().GetInt("Event_CountRW"), 2);
    EXPECT_EQ(Prefs().GetInt("Event_CountFA"), 1);
    EXPECT_EQ(Prefs().GetInt("FirstOpenCount"), 2);
}

TEST_F(Analytics, DaysCountFromTheFirstStart) {
    Launch();
    // Takes the latest session event, so the same lambda serves both launches.
    const auto session = [&] { return DescribeParameters(sdk.reports.Events("Tracking_Session").back()->parameters); };
    EXPECT_EQ(session(), "Day=0:s Count=1:s");
    const PreferenceStore::Value firstOpen = Prefs().All().at("FirstOpenDay");
    EXPECT_TRUE(std::holds_alternative<double>(firstOpen)) << "stored as a float";

    Quit();
    // Three days and five hours: the expected day is 3, so the part of a day is dropped. The clock
    // moves while the game is closed, and the next launch has to work from the stored first start.
    MoveClock(3 * 86'400 + 3'600 * 5);
    Launch();
    EXPECT_EQ(session(), "Day=3:s Count=2:s");
    EXPECT_EQ(Property("daily_active"), "value=3:s");
    MoveClock(86'400);
    Logger().OpenGameNormal();
    EXPECT_EQ(Property("daily_active"), "value=4:s") << "every call counts from the same first start";
    // The stored day must be unchanged by the second launch and the later call; if either rewrote
    // it, the count would begin again at 0.
    EXPECT_EQ(Prefs().All().at("FirstOpenDay"), firstOpen);
}

TEST_F(Analytics, TheFinishingPlaceNamesTheOutcome) {
    using enum ActionInLevel;
    // Places count from 0: the first three are wins and the next three losses, while one outside
    // that range, such as 6 or -1, gives end_win_0. In a boss race 0 and 1 have outcomes of their
    // own, and from there the ordinary table applies, so 2 is end_win_2.
    const std::tuple<int, bool, ActionInLevel> cases[] = {
        {0, false, end_win_0},  {1, false, end_win_1},  {2, false, end_win_2}, {3, false, end_lose_0},
        {4, false, end_lose_1}, {5, false, end_lose_2}, {6, false, end_win_0}, {-1, false, end_win_0},
        {0, true, win_boss},    {1, true, lose_boss},   {2, true, end_win_2},
    };
    for (const auto& [place, isBoss, action] : cases) {
        EXPECT_EQ(FirebaseCtrl::GetActionInLevel(place, isBoss), action) << place << (isBoss ? " of a boss race" : "");
    }
}

TEST_F(Analytics, APaidImpressionIsTwoEventsScaledByTheRemoteMultipliersAndOneRevenueRecord) {
    Launch();
    // Drops what the launch sent, so that the names below can be compared as a complete list.
    sdk.reports = {};
    FirebaseEvent::LogEventAdsImpresstion(AdRevenueSourceAdjust::applovin_max_sdk, "fa", "interstitial", 0.0123, "x");
    const std::string shared = "ad_platform=applovin_max_sdk:s ad_unit_name=fa:s ad_format=interstitial:s";
    EXPECT_EQ(sdk.reports.EventNames(), (std::vector<std::string>{"ad_impression", "super_impression_ads"}));
    // With no multipliers on the server both events carry the plain 0.0123, so the default leaves
    // the value as it is.
    for (const ScriptedReports::Line& event : sdk.reports.lines) {
        EXPECT_EQ(DescribeParameters(event.parameters), shared + " value=0.0123:d currency=USD:s ad_source=x:s");
    }
    ASSERT_EQ(sdk.reports.revenues.size(), 1u);
    const platform::AdRevenue& revenue = sdk.reports.revenues[0];
    EXPECT_EQ(revenue.source, "applovin_max_sdk");
    EXPECT_EQ(revenue.revenue, 0.0123);
    EXPECT_EQ(revenue.currency, "USD");
    EXPECT_EQ(revenue.placement, "interstitial");

    Renew();
    // Set before the launch, which fetches them. Each multiplier belongs to one event: 3 turns
    // 0.0123 into 0.0369 in the first, and 0 makes the second 0 without keeping it from being
    // sent.
    sdk.remote.server["value_impress_ads"] = "3";
    sdk.remote.server["value_super_impression_ads"] = "0";
    Launch();
    sdk.reports = {};
    FirebaseEvent::LogEventAdsImpresstionImmersive(0.0123);
    ASSERT_EQ(sdk.reports.lines.size(), 2u);
    // The value is read by position: index 3 follows the platform, the unit name and the format.
    // Inserting a parameter ahead of it would break this line and the next.
    EXPECT_DOUBLE_EQ(std::get<double>(sdk.reports.lines[0].parameters.at(3).second), 3 * 0.0123);
    EXPECT_EQ(std::get<double>(sdk.reports.lines[1].parameters.at(3).second), 0);
    EXPECT_EQ(DescribeParameters(sdk.reports.lines[1].parameters),
              "ad_platform=tradplus_sdk:s ad_unit_name=:s ad_format=immersive:s value=0:d currency=USD:s "
              "ad_source=tradplus_sdk:s");
    EXPECT_EQ(sdk.reports.revenues.at(0).revenue, 0.0123) << "the record is never scaled";
}

} // namespace
} // namespace ribbon
