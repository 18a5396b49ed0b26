/*
 * Runs the daily quest screen from the records of DataDailyQuestManager. Appear rebuilds the rows,
 * points and chests from those records; a claim changes the records first and is only then
 * animated. The number on screen, pointsShown, may therefore trail totalPoint until CountUp has
 * caught up, and the chests are drawn from the number passed to them, not from the total. A close
 * stores its follow-up in onHide before PlayOut, and OnHideDone runs it once the screen is gone.
 */
#include "game/features/quests/UIDailyQuest.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/quests/OpenBoxQuestUI.h"
#include "game/home/HomeUI.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/GoodsFX.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr int kPointIcons = 10;
constexpr float kCountUpSeconds = 1;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseUp = 0.2f;   ///< seconds
constexpr float kPulseDown = 0.1f; ///< seconds
constexpr float kChestGoodsScale = 0.5f;
/// How far from the row's icon a point may start, in units.
constexpr Vec2 kJitterMin{-60, -120};
constexpr Vec2 kJitterMax{120, 120};

DataDailyQuestManager& Quests() {
    return DataDailyQuestManager::Instance();
}

/// A special mode's quest is shown only to a player who can play that mode.
bool IsRowShown(Quest quest) {
    const DataUserManager& user = DataUserManager::Instance();
    const int level = DataLevelManager::Instance().level;
    const DataModeGameController* controller = DataModeGameController::Find();
    // Without a controller, the thresholds of a default LevelUnlockMode decide.
    const LevelUnlockMode modes = controller ? controller->levelUnlockMode : LevelUnlockMode{};
    if (quest == Quest::SuperKart) return user.isShowMission && level >= modes.levelSuperKart;
    if (quest == Quest::DestroyTank) return user.isShowMission && level >= modes.levelDestroyTank;
    return true;
}

/// Claimable rows come first and finished ones last; otherwise the quests keep their order.
int RankOf(Quest quest) {
    // A claimable quest ranks 0 before isCollected is looked at. The lookup with at() throws for a
    // quest that has no record, so each listed quest needs one in dicData.
    const DataDailyQuestManager& quests = Quests();
    return quests.CanClaim(quest) ? 0 : quests.dataUser.dicData.at(quest).isCollected ? 2 : 1;
}

} // namespace

UIDailyQuest::UIDailyQuest() : SingletonAbstract("UIDailyQuest") {}

void UIDailyQuest::Appear(From origin) {
    // Stored first, because the close and the way to the upgrades both depend on it. The overload
    // without an origin leaves it alone, so a return from the card box still knows where the
    // quests came from.
    from = origin;
    Appear();
}

void UIDailyQuest::Appear() {
    if (!IsOpen()) PlayIn(Mask::Held);
    AudioManager::Instance().GoShop();
    // A count still running would write its own numbers over those that ShowPoints sets below.
    countUp.Stop();
    InitRows();
    ShowPoints(Quests().dataUser.totalPoint);
    // Fills in the clock at once rather than leaving the old text until the next tick.
    Update();
    // A box that the game was stopped with comes back at once; it still owes what it showed.
    if (Quests().dataUser.cardBox.IsOwed()) Hub().Get<OpenBoxQuestUI>().Appear();
}

void UIDailyQuest::InitRows() {
    std::vector<const DataItemQuest*> shown;
    for (const auto& [quest, item] : Quests().dicQuestItem) {
        if (IsRowShown(quest)) shown.push_back(&item);
    }
    // The sort has to be stable: quests of equal rank stay in the order of dicQuestItem.
    std::ranges::stable_sort(shown, {}, [](const DataItemQuest* item) { return RankOf(item->typeQuest); });
    const ItemQuest::Handlers handlers{[this](ItemQuest& row) { OnClaimQuest(row); },
                                       [this](ItemQuest& row) { OnGoQuest(row); }};
    // Goes through all the rows, not just the shown quests, so that rows left over are switched
    // off.
    for (int row = 0; row < kRows; ++row) {
        if (row < std::ssize(shown)) {
            itemQuests[row].Init(*shown[row], handlers);
        } else {
            itemQuests[row].SetActive(false);
        }
    }
}

void UIDailyQuest::ShowPoints(int points) {
    pointsShown = points;
    txtPoint.SetNumber(points);
    // The cast keeps the division from being an integer one, which would give 0 until the bar is
    // full.
    sliderPoint.SetValue(static_cast<float>(points) / DataDailyQuestManager::kPointsToFill);
    InitChests(points);
}

// Chests are judged by the points passed in, so they can follow the count on screen while the
// total is already higher. Slots without a milestone are hidden, and the last milestone is flagged
// for its chest.
void UIDailyQuest::InitChests(int shownPoints) {
    const std::vector<QuestMilestone>& chests = Quests().milestones;
    for (int index = 0; index < kChests; ++index) {
        const bool exists = index < std::ssize(chests);
        itemRewards[index].SetActive(exists);
        if (!exists) continue;
        itemRewards[index].Init(chests[index], index == std::ssize(chests) - 1, shownPoints,
                                [this](ItemQuestReward& chest) { OnClaimChest(chest); });
    }
}

void UIDailyQuest::Update() {
    // The quests are new with the next day.
    const DateTime now = DateTime::Now();
    // The day is counted to 23:59:59, which is 86,399 seconds after midnight: at 22:58:57 the text
    // reads 01:01:02. Within the last second the difference turns negative, and the maximum holds
    // it at zero.
    const TimeSpan left = std::max(TimeSpan{}, DateTime::Today().AddSeconds(86'399) - now);
    txtTime.SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
}

void UIDailyQuest::OnClaimQuest(ItemQuest& row) {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    if (!Quests().ClaimTier(row.Kind())) return;
    // The total is read after the claim. The flight is started before InitRows, which sorts again
    // and may give this row to another quest.
    UpdateQuestReward(Quests().dataUser.totalPoint, row.IconRect());
    InitRows();
}

void UIDailyQuest::OnGoQuest(ItemQuest& row) {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    // An empty action makes HideQuest return to the origin.
    if (row.Kind() != Quest::UpgradeCar) return HideQuest({});
    // To the upgrades: from home the garage opens on them; the garage that gave way to the quests is on them already.
    HideQuest(from == From::Home ? Action([] { Hub().ShowGaraUpdate(); }) : Action{});
}

void UIDailyQuest::UpdateQuestReward(int pointAfter, Widget& start) {
    UIGoodsFX& layer = Hub().Get<UIGoodsFX>();
    for (int icon = 0; icon < kPointIcons; ++icon) {
        GoodsFX& point = layer.Take();
        point.SetImage("quest_point");
        const Vec2 jitter{scatter.Range(kJitterMin.x, kJitterMax.x), scatter.Range(kJitterMin.y, kJitterMax.y)};
        point.MoveTrs(icon, start, jitter, iconPoint, kPointIcons, 1, {}, [this, icon, pointAfter] {
            // Only the first icon starts the count, or each landing would start it over; all of
            // them pulse the target. pointAfter is captured by value, so a flight counts to the
            // total of its own claim.
            if (icon == 0) CountUp(pointAfter);
            Animate(ScaleTo(iconPoint, kPulseScale, kPulseUp)).Then(ScaleTo(iconPoint, 1, kPulseDown)).Unscaled();
        });
    }
}

void UIDailyQuest::CountUp(int pointAfter) {
    countUp.Stop();
    // Starts from the number on screen, so a claim made during a count goes on from there without
    // a jump. The local hides the member of the same name, which holds the origin.
    const int from = pointsShown;
    // Once the bar is full it stays so, whatever the count.
    const bool fillsBar = from < DataDailyQuestManager::kPointsToFill;
    // The chests stay as they were at the start of the count; ShowPoints redraws them for
    // pointAfter at the end.
    InitChests(from);
    countUp =
        Animate(Between(
                    static_cast<float>(from), static_cast<float>(pointAfter), kCountUpSeconds,
                    [this, fillsBar](float value) {
                        // Cuts off the fraction, so 29.9 reads 29; the exact total is set on
                        // completion.
                        pointsShown = static_cast<int>(value);
                        txtPoint.SetNumber(pointsShown);
                        if (fillsBar)
                            sliderPoint.SetValue(value / static_cast<float>(DataDailyQuestManager::kPointsToFill));
                    },
                    Ease::Linear))
            .Unscaled()
            .OnComplete([this, pointAfter] { ShowPoints(pointAfter); });
}

void UIDailyQuest::OnClaimChest(ItemQuestReward& chest) {
    if (!IsOpen()) return;
    DataDailyQuestManager& quests = Quests();
    const int point = chest.Point();
    const QuestMilestone* milestone = quests.FindMilestone(point);
    // The claim comes before any reward is shown, and a refused one ends here. The milestone is
    // read again below, so claiming must leave what the pointer refers to in place.
    if (!milestone || !quests.ClaimMilestone(point)) return;
    AudioManager::Instance().Click();
    FirebaseCtrl::Instance().LogEventQuest(DataLevelManager::Instance().level, point);
    // The count may still be short of a chest that was just claimed: with 35 on screen and a chest
    // at 40, the chests are drawn for 40.
    InitChests(std::max(pointsShown, point));
    AdsManager::Instance().ShowForceAds(AddButton::claim_quest);

    UIInfoUser& bar = Hub().Get<UIInfoUser>();
    Hub().ShowUIInfoUser();
    const bool opensBox = quests.IsLastMilestone(point);
    const auto& rewards = milestone->rewardItems;
    for (size_t index = 0; index < rewards.size(); ++index) {
        const bool isLast = index + 1 == rewards.size();
        // One mask call for each reward, matched by one in its landing callback; the two must stay
        // paired.
        Hub().ShowMaskBlock();
        bar.AnimationAddItem(rewards[index].amount, chest.StartRect(), rewards[index].type, kChestGoodsScale, -1,
                             [this, isLast, opensBox] {
                                 Hub().HideMaskBlock();
                                 // Waits for the last reward, so that the screen does not leave
                                 // while earlier ones are still in the air.
                                 if (isLast && opensBox) OpenRwCardUI();
                             });
    }
}

void UIDailyQuest::DisAppear() {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    Leave([this] { ReturnToOrigin(); });
    if (HomeUI* home = HomeUI::Find()) home->CheckNotiQuest();
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Quest_off);
}

void UIDailyQuest::HideQuest(Action onHideDone) {
    if (!IsOpen()) return;
    Leave([this, onHideDone = std::move(onHideDone)] {
        // A given action takes the place of the return to the origin; it has to bring up the next
        // screen itself.
        if (onHideDone) return onHideDone();
        ReturnToOrigin();
    });
    if (HomeUI* home = HomeUI::Find()) home->InitNotiGarage();
}

void UIDailyQuest::OpenRwCardUI() {
    if (!IsOpen() || !Quests().dataUser.cardBox.IsOwed()) return;
    Quests().SaveData();
    // The quests come back when the box closes; until then nothing else is shown, and the race stays silent.
    onHide = [] { Hub().Get<OpenBoxQuestUI>().Appear(); };
    PlayOut(Mask::Held);
}

void UIDailyQuest::Leave(Action then) {
    // Set before PlayOut, since OnHideDone looks for it when the exit ends.
    onHide = std::move(then);
    PlayOut(Mask::Held);
    AudioManager::Instance().BackFromShop();
}

void UIDailyQuest::OnHideDone() {
    countUp.Stop();
    // The member is emptied before the action runs, so an action that opens the quests again, or
    // sets a new follow-up, does not have it wiped or run twice.
    if (Action then = std::exchange(onHide, {})) then();
    if (HomeUI* home = HomeUI::Find()) home->NotiQuest();
}

void UIDailyQuest::ReturnToOrigin() {
    UIManager& hub = Hub();
    if (from == From::Garage) return hub.ReturnToGara();
    // Home lies beneath the quests; should it have gone meanwhile, it is brought back.
    if (!hub.links.isHomeShowing()) hub.links.homeAppear();
}

} // namespace ribbon
