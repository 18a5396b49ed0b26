/*
 * Turns each game event into a named analytics event with its parameters. Most go through Send,
 * which refreshes the user properties first; a few go through SendBare and leave the properties as
 * they were last set. The day number and the running totals come from the preference store, and
 * reading a total also raises it. Enum values are sent by number in some events and by name in
 * others, so both are part of what the analytics receive.
 */
#include "game/services/FirebaseCtrl.h"

#include "engine/data/PreferenceStore.h"
#include "engine/time/DateTime.h"
#include "game/data/DataMapManager.h"
#include "game/services/Platform.h"
#include "platform/Analytics.h"

namespace ribbon {
namespace {

using Parameters = platform::Analytics::Parameters;

// The value under this key is the first start's tick count, held as a float, not a day number.
constexpr const char* kFirstOpenDay = "FirstOpenDay";

void SendBare(const std::string& event, const Parameters& parameters) {
    Platform().analytics.LogEvent(event, parameters);
}

/// With the user properties before it.
void Send(const std::string& event, const Parameters& parameters = {}) {
    // User properties apply to events logged after they are set, so they have to come first.
    FirebaseCtrl::LogProperties();
    SendBare(event, parameters);
}

int CountOneMore(std::string_view key) {
    // Held one below the limit before the addition, so that a full counter stays at 2147483647
    // instead of overflowing.
    const int count = std::min(Prefs().GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    Prefs().SetInt(key, count);
    // Flushed at once, so that a total already sent is not handed out again if the app is killed.
    Prefs().Flush();
    return count;
}

} // namespace

void FirebaseCtrl::OpenGameNormal() {
    Send("OpenGameNormal");
}

void FirebaseCtrl::OpenGameFromNotification() {
    Send("OpenGameFromNotification");
}

// Every call raises the stored play count, so a second call in the same session would count as
// another one.
void FirebaseCtrl::LogTrackingSession() {
    Send("Tracking_Session", {{"Day", std::to_string(GetDay())}, {"Count", std::to_string(GetCountPlay())}});
}

void FirebaseCtrl::LogEventScreenHome() {
    Send("Screen_Home");
}

void FirebaseCtrl::LogEventScreenShop() {
    Send("Screen_Shop");
}

// The action goes out as its number, so return_home is sent as 0.
void FirebaseCtrl::LogEventActionUser(ActionScreen action) {
    SendBare("Action_Screen", {{"Action", static_cast<int>(action)}});
}

// The stage is part of the event's name, not a parameter: stage 12 sends "Play_Level12". The four
// events that follow do the same.
void FirebaseCtrl::LogEventGamePlay(int level) {
    Send("Play_Level" + std::to_string(level));
}

void FirebaseCtrl::LogEventGamePlayLevel(int level) {
    Send("Gameplay_Level" + std::to_string(level));
}

void FirebaseCtrl::LogEventGameEnd(int level) {
    Send("End_Level" + std::to_string(level));
}

void FirebaseCtrl::LogEventGamePlayWin(int level) {
    Send("Gameplay_Win_Level" + std::to_string(level));
}

void FirebaseCtrl::LogEventGamePlayLose(int level) {
    Send("Gameplay_Lose_Level" + std::to_string(level));
}

void FirebaseCtrl::LogEventLevel(int level, ActionInLevel action) {
    Send("level_status", {{"level", level}, {"action_level", static_cast<int>(action)}});
}

// Shares its event name with the overload above; only the duration parameter tells the two apart.
void FirebaseCtrl::LogEventLevel(int level, ActionInLevel action, double duration) {
    Send("level_status", {{"level", level}, {"action_level", static_cast<int>(action)}, {"duration", duration}});
}

void FirebaseCtrl::LogEventCheckPoint(int level, int checkpoint) {
    SendBare("checkpoint", {{"level", level}, {"name_checkpoint", checkpoint}});
}

void FirebaseCtrl::LogEventNitro(int level, int countNitro, int checkpoint) {
    SendBare("nitroLevel", {{"level", level}, {"count_nitro", countNitro}, {"pos_checkpoint", checkpoint}});
}

void FirebaseCtrl::LogEventMission(ActionInMission action) {
    Send("StatusMission", {{"ActionInMission", NameOf(action)}});
}

void FirebaseCtrl::LogEventGamePlaySuperKart(int level, int pos, ActionLevel action) {
    Send("GamePlaySuperKart", {{"Level", level}, {"Pos", pos}, {"Action", NameOf(action)}});
}

// Sent by name, so die arrives as "die" and not as its number 99.
void FirebaseCtrl::LogEventActionSuperKart(int level, ActionSuperKart action) {
    Send("StatusSuperKart", {{"Level", level}, {"ActionSuperKart", NameOf(action)}});
}

void FirebaseCtrl::LogEventGameDestroyTank(ActionLevel action) {
    Send("GamePlayDestroyTank", {{"Action", NameOf(action)}});
}

void FirebaseCtrl::LogEventOpenChest(ModeGame mode, int step) {
    Send("OpenChest", {{"ModeGame", NameOf(mode)}, {"IndexChest", step}});
}

// Building the parameters raises the rewarded total: with 4 stored, this event carries 5. Call it
// once for each ad, not to repeat a report.
void FirebaseCtrl::LogEventAds(Ads_type type, AdPosRw position) {
    Send("ad_status",
         {{"ad_type", static_cast<int>(type)}, {"ad_position", NameOf(position)}, {"rewards_count", GetCountRW()}});
}

// Uses the same event name as rewarded ads, but a counter and a parameter of its own, and it does
// not refresh the user properties.
void FirebaseCtrl::LogEventAds(Ads_type type, AddButton placement) {
    SendBare("ad_status",
             {{"ad_type", static_cast<int>(type)}, {"ad_position", NameOf(placement)}, {"inters_count", GetCountFA()}});
}

void FirebaseCtrl::LogEventShowAdsCar() {
    Send("show_rw_get_car");
}

void FirebaseCtrl::LogEventBuyCar(MethodShow method, BuyValue value) {
    Send("BuyNewCar", {{"MethodShow", NameOf(method)}, {"BuyValue", NameOf(value)}});
}

void FirebaseCtrl::LogEventTryCar(BuyValue value, const std::string& carName) {
    Send("TryCar", {{"TryValue", NameOf(value)}, {"CarBane", carName}});
}

void FirebaseCtrl::LogEventDailyDiscount(int level, ActionDailyDiscount action) {
    Send("DailyDiscount", {{"Level", level}, {"ActionDailyDiscount", NameOf(action)}});
}

void FirebaseCtrl::LogStackPackDailyDiscount(int step) {
    Send("DailyDiscount_Stack", {{"Stack", std::to_string(step)}});
}

void FirebaseCtrl::LogEventLuckyMachine(int level, ActionLuckyMachine action) {
    Send("LuckyMachine", {{"Level", level}, {"ActionLuckyMachine", NameOf(action)}});
}

void FirebaseCtrl::LogEventLuckyMachineStatus(int level, ActionLuckyMachine action) {
    Send("slot_machine", {{"Level", level}, {"ActionLuckyMachine", NameOf(action)}});
}

void FirebaseCtrl::LogEventQuest(int level, int point) {
    Send("quest_status", {{"Level", level}, {"point", point}});
}

// Maps a finishing place to the result that level_status carries. Places 0 to 2 are wins and 3 to
// 5 losses, so place 3 gives end_lose_0.
ActionInLevel FirebaseCtrl::GetActionInLevel(int pos, bool isBoss) {
    using enum ActionInLevel;
    // Only the first two places have boss results. Any other place in a boss race goes on to the
    // ordinary table.
    if (isBoss && (pos == 0 || pos == 1)) return pos == 0 ? win_boss : lose_boss;
    constexpr std::array kByPlace{end_win_0, end_win_1, end_win_2, end_lose_0, end_lose_1, end_lose_2};
    // The range check guards the array access; a place outside 0 to 5 is reported as end_win_0.
    return pos >= 0 && pos < std::ssize(kByPlace) ? kByPlace[pos] : end_win_0;
}

void FirebaseCtrl::LogProperties() {
    // The first events of a start may come before the maps have loaded.
    if (DataMapManager* maps = DataMapManager::Find(); maps && maps->IsLoaded(maps->dataUser.currentMapType)) {
        // When the map is not loaded this is skipped, and the level property keeps the value it
        // last had.
        Platform().analytics.SetUserProperty("level", std::to_string(maps->GetLevelCurrentMap()));
    }
    Platform().analytics.SetUserProperty("daily_active", std::to_string(GetDay()));
}

// Counts full 24-hour spans since the stored first start, not calendar dates: 60 hours later is
// 2.5 days and gives 2. The first call stores the start and returns 0, so it has to come early in
// the game's first run.
int FirebaseCtrl::GetDay() {
    const double now = static_cast<double>(DateTime(1970, 1, 1).AddSeconds(UtcSeconds()).Ticks());
    const float stored = Prefs().GetFloat(kFirstOpenDay, -1);
    // A missing value reads as -1. That, or a number no DateTime can hold, makes the present
    // moment the first start, and the count begins again at 0.
    if (stored >= 0 && stored <= static_cast<float>(DateTime::kMaxTicks)) {
        // Rounding to a float can put the stored start slightly after the real one, which makes an
        // early difference negative. The cast cuts towards zero, so that still gives day 0.
        return static_cast<int>((now - stored) / TimeSpan::kTicksPerDay);
    }
    // A float holds such a number of ticks to within about an hour, which is enough for counting days.
    Prefs().SetFloat(kFirstOpenDay, static_cast<float>(now));
    Prefs().Flush();
    return 0;
}

int FirebaseCtrl::GetCountRW() {
    return CountOneMore("Event_CountRW");
}

int FirebaseCtrl::GetCountFA() {
    return CountOneMore("Event_CountFA");
}

int FirebaseCtrl::GetCountPlay() {
    return CountOneMore("FirstOpenCount");
}

} // namespace ribbon
