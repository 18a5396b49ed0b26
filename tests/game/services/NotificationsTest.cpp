/*
 * Checks the reminders that a start of the game leaves with the phone: their times, ids, texts,
 * channel and the moment they are made. A start cancels the old schedule and about two seconds
 * later fills in the new one, with an opening from a notification reported before that, so the
 * tests wait on the cancel count and on the schedule. Expected times are ticks after 08:00 on
 * 2030-01-15.
 */
#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "game/services/ScriptedServices.h"

namespace ribbon {
namespace {

using platform::ScheduledNotification;
using platform::SystemLanguage;

// 0.167 of a day is 14428.8 s, a little over four hours. The product comes first because 167 /
// 1000 on its own is 0 in whole numbers.
constexpr int64_t kNoon = TimeSpan::kTicksPerDay * 167 / 1000; ///< after 08:00: 12:00:28.8
constexpr int64_t kEvening = TimeSpan::kTicksPerDay / 2;       ///< after 08:00: 20:00

/// Ids, and ticks after 08:00 of the day of the start.
using Plan = std::vector<std::pair<std::string, int64_t>>;

/// What every start schedules after its own day.
Plan LaterDays() {
    Plan reminders;
    // Days 2, 3 and 5 give one reminder, the other eight give three: 3 + 8 * 3 = 27.
    for (const int day : {1, 2, 3, 5, 7, 14, 21, 30, 40, 50, 60}) {
        const int64_t morning = day * TimeSpan::kTicksPerDay;
        reminders.emplace_back(fmt::format("d{}", day), morning);
        if (day == 1 || day >= 7) {
            reminders.emplace_back(fmt::format("d{}-1", day), morning + kNoon);
            reminders.emplace_back(fmt::format("d{}-2", day), morning + kEvening);
        }
    }
    return reminders;
}

class Reminders : public ServicesTest {
protected:
    /// Starts at that time of 2030-01-15 and waits until the schedule has been made.
    void StartAt(int hour, int minute) {
        SetNow(DateTime(2030, 1, 15, hour, minute));
        // The count goes on over repeated starts, and the schedule of the last one may still be
        // there. Waiting for a new cancel as well as a filled schedule keeps the test from reading
        // the old one.
        const int cancels = sdk.notifications.cancels;
        Boot();
        ASSERT_TRUE(
            RunUntil([&] { return sdk.notifications.cancels > cancels && !sdk.notifications.schedule.empty(); }));
    }

    Plan Schedule() const {
        const DateTime base(2030, 1, 15, 8);
        Plan schedule;
        for (const ScheduledNotification& notification : sdk.notifications.schedule) {
            schedule.emplace_back(notification.id, (notification.time - base).ticks);
        }
        return schedule;
    }
};

TEST_F(Reminders, EveryStartSchedulesTheNextSixtyDaysAndWhatIsLeftOfItsOwn) {
    struct Case {
        int hour, minute;
        Plan today;
    };
    // The limits lie at 9:00 and 15:00, and the minute itself counts as later. Ids go in turn to
    // what is left, so d0 is the noon reminder before 9:00 and the evening one from then until
    // 15:00.
    const Case cases[] = {
        {7, 30, {{"d0", kNoon}, {"d0-1", kEvening}}},
        {8, 59, {{"d0", kNoon}, {"d0-1", kEvening}}},
        {9, 0, {{"d0", kEvening}}},
        {14, 59, {{"d0", kEvening}}},
        {15, 0, {}},
        {23, 59, {}},
    };
    for (const Case& test : cases) {
        StartAt(test.hour, test.minute);
        Plan expected = test.today;
        std::ranges::copy(LaterDays(), std::back_inserter(expected));
        EXPECT_EQ(Schedule(), expected) << test.hour << ":" << test.minute;
        EXPECT_EQ(Schedule().size(), 27 + test.today.size());
    }
    // The last case, 23:59, has nothing left for its own day, so the list begins with d1.
    EXPECT_EQ(sdk.notifications.schedule.front().time.ToIso(), "2030-01-16T08:00:00");
}

TEST_F(Reminders, TheScheduleComesTwoSecondsAfterTheStartOnTheGamesOwnChannel) {
    SetNow(DateTime(2030, 1, 15, 7, 30));
    Boot();
    ASSERT_TRUE(RunUntil([this] { return sdk.notifications.cancels > 0; }));
    EXPECT_EQ(sdk.notifications.permissionRequests, 1);
    ASSERT_EQ(sdk.notifications.channels.size(), 1u);
    EXPECT_EQ(sdk.notifications.channels[0].id, "default_channel");
    EXPECT_EQ(sdk.notifications.channels[0].name, "Default Channel");
    EXPECT_EQ(sdk.notifications.channels[0].description, "Generic notifications");

    // 1.95 s and 2.05 s after the cancel enclose the two seconds. A start at 7:30 makes 2 + 27 =
    // 29 reminders.
    RunFor(1.95);
    EXPECT_TRUE(sdk.notifications.schedule.empty());
    RunFor(0.1);
    ASSERT_EQ(sdk.notifications.schedule.size(), 29u);
    for (const ScheduledNotification& notification : sdk.notifications.schedule) {
        EXPECT_EQ(notification.channel, "default_channel");
        EXPECT_EQ(notification.smallIcon, "smallicon");
        EXPECT_EQ(notification.largeIcon, "largeicon");
    }

    Renew();
    sdk.notifications.isPermitted = true;
    Boot();
    ASSERT_TRUE(RunUntil([this] { return sdk.notifications.cancels > 0; }));
    EXPECT_EQ(sdk.notifications.permissionRequests, 0) << "granted already";
}

TEST_F(Reminders, ALaterStartReplacesTheSchedule) {
    StartAt(7, 30);
    Quit();
    SetNow(DateTime(2030, 1, 15, 16, 0));
    Boot();
    // The first start made 29, so a size of 27 means the new schedule: at 16:00 its own day has
    // none.
    ASSERT_TRUE(RunUntil([this] { return sdk.notifications.schedule.size() == 27; }));
    EXPECT_EQ(sdk.notifications.cancels, 2);
    EXPECT_EQ(sdk.notifications.schedule.front().id, "d1");
}

TEST_F(Reminders, TextsComeInThePhonesLanguageOrElseInEnglish) {
    for (const auto& [language, entry] :
         {std::pair{SystemLanguage::French, "French"}, {SystemLanguage::Thai, "English"}}) {
        Renew();
        sdk.phone.language = language;
        StartAt(12, 0);
        const Json texts = Content().Read("Data/Services/Notifications")[entry];
        const auto allTitles = texts["ListTitle"].As<std::vector<std::string>>();
        const auto allTexts = texts["ListDes"].As<std::vector<std::string>>();
        std::set<std::string> titles, bodies;
        for (const ScheduledNotification& notification : sdk.notifications.schedule) {
            EXPECT_THAT(allTitles, testing::Contains(notification.title)) << entry;
            EXPECT_THAT(allTexts, testing::Contains(notification.text)) << entry;
            titles.insert(notification.title);
            bodies.insert(notification.text);
        }
        // A set drops repeats, so equal sizes mean that the whole list turned up among the 28
        // reminders of a start at 12:00. This also needs lists without duplicates.
        EXPECT_EQ(titles.size(), allTitles.size()) << "titles are drawn from the whole list";
        EXPECT_EQ(bodies.size(), allTexts.size());
    }
}

TEST_F(Reminders, AStartFromANotificationIsReportedBeforeTheScheduleIsMade) {
    sdk.notifications.isOpenedFromNotification = true;
    Boot();
    ASSERT_TRUE(RunUntil([this] { return !sdk.reports.Events("OpenGameFromNotification").empty(); }));
    EXPECT_TRUE(sdk.notifications.schedule.empty());
    EXPECT_EQ(sdk.notifications.cancels, 1);

    Renew();
    Boot();
    // Long enough for the schedule to have been made, so the report is absent and not just late.
    RunFor(10);
    EXPECT_TRUE(sdk.reports.Events("OpenGameFromNotification").empty());
}

} // namespace
} // namespace ribbon
