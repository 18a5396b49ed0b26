/*
 * Keeps one day of quest progress in a stored record, and turns counters into points and points
 * into rewards. Init has to run first: it loads the content and the record, and the lookups by
 * quest use at() on the entries that RepairData fills in. From then on AddValueQuest raises a
 * counter, ClaimTier turns a reached target into points, and ClaimMilestone turns reached points
 * into goods. The last milestone also draws the card box that TurnCard, OpenMoreCards and
 * CloseCardBox then work through.
 */
#include "game/features/quests/DataDailyQuestManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "game/data/Counting.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"

namespace ribbon {
namespace {

constexpr const char* kPath = "Data/Quest/DataItem/{}";
constexpr const char* kMilestonesPath = "Data/Quest/Milestones";
constexpr const char* kKey = "DatUserQuest";
constexpr const char* kBadgeKey = "NotiQuest";

} // namespace

void DataItemQuest::Describe(Fields& fields) {
    fields.Required("typeQuest", typeQuest).Required("nameQuest", nameQuest);
    fields.Required("pointReward", pointReward).Required("target", target);
    // With the first target above zero and the list in order, no target can be zero, which matters
    // because ItemQuest divides by the current one. The empty test comes first because front()
    // needs an element.
    fields.Check(!target.empty() && target.front() > 0 && std::ranges::is_sorted(target), "needs rising targets");
}

void DataQuest::Describe(Fields& fields) {
    fields("TypeQuest", typeQuest)("CurValue", curValue)("IsCollected", isCollected)("CountTargetDone",
                                                                                     countTargetDone);
}

void QuestMilestone::Describe(Fields& fields) {
    fields.Required("point", point).Required("rewardItems", rewardItems);
    // ItemQuestReward::Init takes the first reward without testing for an empty list.
    fields.Check(point > 0 && !rewardItems.empty(), "needs points and something to give");
    fields.Check(std::ranges::all_of(rewardItems, [](const RewardItem& reward) { return IsWalletGoods(reward.type); }),
                 "can only give what goes into the wallet");
}

void DataUserDailyQuest::Describe(Fields& fields) {
    fields("TotalPoint", totalPoint)("LastDate", lastDate)("DicData", dicData)("ListPointRewarded", listPointRewarded);
    // Only a day with an open box has one to store.
    if (!fields.IsWriting() || cardBox.IsOwed()) fields("CardBox", cardBox);
}

void DataDailyQuestManager::Init() {
    dicQuestItem.clear();
    for (int index = 0; index < countQuest; ++index) {
        const Json file = Content().Read(fmt::format(kPath, index));
        const auto item = file.As<DataItemQuest>();
        // The map is filled by kind, so a file with another quest's kind would overwrite that
        // entry and leave its own quest without one.
        if (item.typeQuest != static_cast<Quest>(index))
            file["typeQuest"].Fail("must be the kind of the file's number");
        dicQuestItem[item.typeQuest] = item;
    }
    milestones = Content().Read(kMilestonesPath).As<std::vector<QuestMilestone>>();

    DataUserDailyQuest newDay;
    newDay.lastDate = DateTime::Today();
    dataUser = FindRecord(kKey, newDay).value_or(newDay);
    // A record dated today or later is kept whole; only an earlier one gives way to a day with no
    // points, counters or claims.
    if (dataUser.lastDate < newDay.lastDate) {
        // A new day, but a card box left open yesterday still pays what it shows.
        newDay.cardBox = dataUser.cardBox;
        dataUser = newDay;
    }
    RepairData();
    SaveData();
    notiInfoQuest = NotificationInfo::Load(kBadgeKey);
}

void DataDailyQuestManager::RepairData() {
    KeepAtLeast(dataUser.totalPoint, 0);
    dataUser.cardBox.Repair();
    for (const auto& [quest, item] : dicQuestItem) {
        // operator[] adds an entry for a quest that the record lacks, as on a new day, so that the
        // at() calls in CurrentTarget, CanClaim and ClaimTier find one.
        DataQuest& progress = dataUser.dicData[quest];
        progress.typeQuest = quest;
        KeepAtLeast(progress.curValue, 0);
        // With three tiers, a stored count of 5 becomes 3 and the quest is marked collected;
        // otherwise CurrentTarget would look for a fourth target.
        KeepWithin(progress.countTargetDone, 0, item.Tiers());
        if (progress.countTargetDone == item.Tiers()) progress.isCollected = true;
    }
}

void DataDailyQuestManager::AddValueQuest(Quest quest, float value) {
    if (DataLevelManager::Instance().level < DataUserManager::Instance().levelUnlock.levelUnlockQuest) return;
    if (const auto progress = dataUser.dicData.find(quest); progress != dataUser.dicData.end()) {
        constexpr double kCounterRange = 1e10; // beyond either end of the counter, and far from any overflow
        // The value is bounded before the cast because converting NaN or a float beyond int64_t is
        // undefined. The cast cuts toward zero, so 0.9 adds nothing and 2.7 adds 2.
        AddSaturating(
            progress->second.curValue,
            static_cast<int64_t>(std::isnan(value) ? 0 : std::clamp<double>(value, -kCounterRange, kCounterRange)));
        // A collected quest still counts, and the next write of another keeps it.
        if (progress->second.isCollected) return;
    }
    SaveData();
}

int DataDailyQuestManager::CurrentTarget(Quest quest) const {
    const DataQuest& progress = dataUser.dicData.at(quest);
    const std::vector<int>& targets = dicQuestItem.at(quest).target;
    // The number of claimed tiers is also the index of the next one: with targets 5, 10 and 20 and
    // one tier claimed, this gives 10. After the last claim that index is past the end, hence the
    // separate case.
    return progress.isCollected ? targets.back() : targets.at(progress.countTargetDone);
}

bool DataDailyQuestManager::CanClaim(Quest quest) const {
    const DataQuest& progress = dataUser.dicData.at(quest);
    return !progress.isCollected && progress.curValue >= CurrentTarget(quest);
}

bool DataDailyQuestManager::CheckQuest() const {
    return std::ranges::any_of(dicQuestItem, [this](const auto& item) { return CanClaim(item.first); });
}

bool DataDailyQuestManager::ClaimTier(Quest quest) {
    if (!CanClaim(quest)) return false;
    const DataItemQuest& item = dicQuestItem.at(quest);
    DataQuest& progress = dataUser.dicData.at(quest);
    // Claiming leaves the counter alone, so with targets 5 and 10 and a counter at 12, two claims
    // in a row succeed, and the second marks the quest collected.
    progress.isCollected = ++progress.countTargetDone >= item.Tiers();
    AddSaturating(dataUser.totalPoint, item.pointReward);
    SaveData();
    return true;
}

bool DataDailyQuestManager::IsMilestoneClaimed(int point) const {
    return std::ranges::count(dataUser.listPointRewarded, point) > 0;
}

bool DataDailyQuestManager::ClaimMilestone(int point) {
    const QuestMilestone* milestone = FindMilestone(point);
    if (!milestone || dataUser.totalPoint < point || IsMilestoneClaimed(point)) return false;
    const bool opensBox = IsLastMilestone(point);
    // DrawUntil only tops a box up, so with a full set of faces still owed it would add none and
    // the chest would be spent for nothing.
    if (opensBox && dataUser.cardBox.IsOwed()) return false;
    // Points are compared and not spent, so a total of 60 opens each chest up to 60. The claim is
    // recorded before the goods are paid, and this entry is what refuses a second one.
    dataUser.listPointRewarded.push_back(point);
    if (opensBox) dataUser.cardBox.DrawUntil(QuestCardBox::kTurns);
    SaveData();
    for (const RewardItem& reward : milestone->rewardItems) DataUserManager::Instance().SaveDataReward(reward);
    return true;
}

int DataDailyQuestManager::TurnCard(int position) {
    QuestCardBox& box = dataUser.cardBox;
    if (!box.CanTurn() || position < 0 || position >= QuestCardBox::kCards || box.IsTurned(position)) return -1;
    // FaceAt finds the face by the order of turning, so the position must be appended before it is
    // asked.
    box.opened.push_back(position);
    SaveData();
    return box.FaceAt(position);
}

bool DataDailyQuestManager::OpenMoreCards() {
    QuestCardBox& box = dataUser.cardBox;
    if (!box.CanOpenMore()) return false;
    box.countOpenMore = 1;
    // This is a total and not an addition: the faces drawn before keep their places, and so do the
    // cards already turned to them.
    box.DrawUntil(2 * QuestCardBox::kTurns);
    SaveData();
    return true;
}

std::vector<QuestCardFace> DataDailyQuestManager::CloseCardBox() {
    if (!dataUser.cardBox.CanClose()) return {};
    // Taken as a separate list before Clear, because the payment below and the caller still need
    // it.
    const std::vector<QuestCardFace> winnings = dataUser.cardBox.Winnings();
    dataUser.cardBox.Clear();
    // The emptied box and the cards are committed together, at the end of this frame.
    SaveData();
    DataUserManager& user = DataUserManager::Instance();
    for (const QuestCardFace& face : winnings) user.AddCard(face.card, face.amount);
    return winnings;
}

// The pointer leads into milestones, so it must not be kept across another Init, which replaces
// that list.
const QuestMilestone* DataDailyQuestManager::FindMilestone(int point) const {
    const auto found = std::ranges::find(milestones, point, &QuestMilestone::point);
    return found == milestones.end() ? nullptr : &*found;
}

void DataDailyQuestManager::SaveData() const {
    SaveRecord(kKey, dataUser);
    Prefs().Flush();
}

void DataDailyQuestManager::SaveNotiInfoQuest() const {
    notiInfoQuest.Save(kBadgeKey);
}

} // namespace ribbon
