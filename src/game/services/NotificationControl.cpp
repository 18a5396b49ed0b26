#include "game/services/NotificationControl.h"

#include "engine/data/Resources.h"
#include "engine/math/Random.h"
#include "game/services/FirebaseCtrl.h"
#include "game/services/MyNotification.h"
#include "game/services/Platform.h"
#include "platform/Device.h"
#include "platform/Notifications.h"

namespace ribbon {
namespace {

using platform::SystemLanguage;

constexpr float kScheduleDelay = 2; // seconds

// The three times of day, after 08:00.
constexpr TimeSpan kMorning{0};
constexpr TimeSpan kNoon{TimeSpan::kTicksPerDay * 167 / 1000};
constexpr TimeSpan kEvening{TimeSpan::kTicksPerDay / 2};

/// The days that have reminders, and whether they have all three or only the morning's.
constexpr std::pair<int, bool> kDays[] = {{1, true},  {2, false}, {3, false}, {5, false}, {7, true}, {14, true},
                                          {21, true}, {30, true}, {40, true}, {50, true}, {60, true}};

/// The titles and texts of one language.
struct Notification {
    std::vector<std::string> listTitle;
    std::vector<std::string> listDes;

    void Describe(Fields& fields) {
        fields("ListTitle", listTitle)("ListDes", listDes);
        fields.Check(!listTitle.empty() && !listDes.empty(), "needs at least one title and one text");
    }
};

Notification TextsIn(SystemLanguage language) {
    const Json file = Content().Read("Data/Services/Notifications");
    const auto byLanguage = file.As<std::map<SystemLanguage, Notification>>();
    return byLanguage.contains(language) ? byLanguage.at(language) : file["English"].As<Notification>();
}

} // namespace

void NotificationControl::Start() {
    // A quick load leaves the loading scene before the schedule is due.
    GetNode().KeepAcrossLoads();
    MyNotification::CreateChannel();
    MyNotification::CancelAll();
    After(kScheduleDelay, PushNotification);
    if (Platform().notifications.WasOpenedFromNotification()) FirebaseCtrl::Instance().OpenGameFromNotification();
}

void NotificationControl::PushNotification() {
    const Notification texts = TextsIn(Platform().device.Language());
    const DateTime now = DateTime::Now();
    const DateTime base = now.Date().AddSeconds(8 * 3600);
    // A source of its own: the wording of a reminder must not change a race.
    Random random(now.Ticks());

    const auto remind = [&](int day, const std::vector<TimeSpan>& times) {
        for (size_t i = 0; i < times.size(); ++i) {
            const std::string& title = random.Pick(texts.listTitle);
            const std::string id = i == 0 ? fmt::format("d{}", day) : fmt::format("d{}-{}", day, i);
            MyNotification::SendPush(title, random.Pick(texts.listDes), base.AddDays(day) + times[i], id);
        }
    };

    if (const int hour = now.TimeOfDay().Hours(); hour <= 8) {
        remind(0, {kNoon, kEvening});
    } else if (hour <= 14) {
        remind(0, {kEvening});
    }
    for (const auto& [day, thrice] : kDays) {
        remind(day, thrice ? std::vector{kMorning, kNoon, kEvening} : std::vector{kMorning});
    }
}

} // namespace ribbon
