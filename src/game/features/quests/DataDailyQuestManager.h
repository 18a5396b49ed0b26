#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/NotificationInfo.h"
#include "game/data/RewardItem.h"
#include "game/features/quests/Quest.h"
#include "game/features/quests/QuestCardBox.h"

namespace ribbon {

/// One quest as it is authored.
struct DataItemQuest {
    Quest typeQuest = Quest::Nitro;
    std::string nameQuest;   ///< {0} stands for the tier's target
    int pointReward = 0;     ///< for each tier
    std::vector<int> target; ///< of each tier: rising thresholds of the one counter

    int Tiers() const { return static_cast<int>(target.size()); }
    void Describe(Fields& fields);
};

/// Today's progress on one quest.
struct DataQuest {
    Quest typeQuest = Quest::Nitro;
    int curValue = 0;
    bool isCollected = false; ///< every tier has been claimed
    int countTargetDone = 0;  ///< tiers claimed

    void Describe(Fields& fields);
};

/// A chest of the points bar, which opens once a day when the day's points reach it.
struct QuestMilestone {
    int point = 0;
    std::vector<RewardItem> rewardItems; ///< wallet goods, paid in this order

    void Describe(Fields& fields);
};

struct DataUserDailyQuest {
    int totalPoint = 0;
    DateTime lastDate; ///< the midnight that began the quest day
    std::map<Quest, DataQuest> dicData;
    std::vector<int> listPointRewarded; ///< the milestones claimed
    QuestCardBox cardBox;               ///< open from the last chest's claim until the box is closed

    void Describe(Fields& fields);
};

/// The day's ten quests. Progress is reported from all over the game; claimed tiers earn points toward the milestones.
/// A new day begins only at start-up, so nothing vanishes under a player who races past midnight.
class DataDailyQuestManager : public SingletonAbstract<DataDailyQuestManager> {
public:
    static constexpr int countQuest = 10;
    /// The points at which the bar is full.
    static constexpr int kPointsToFill = 100;

    using SingletonAbstract::SingletonAbstract;

    void Init();

    /// Counts the whole part of `value`. Dropped while the player's level has not opened the quests.
    void AddValueQuest(Quest quest, float value);

    /// The target of the tier being worked on, or of the last once all are claimed.
    int CurrentTarget(Quest quest) const;
    bool CanClaim(Quest quest) const;
    /// Whether any quest has a tier to claim.
    bool CheckQuest() const;
    /// Takes the points of a tier that has been reached. False, with nothing changed, otherwise.
    bool ClaimTier(Quest quest);

    bool IsMilestoneClaimed(int point) const;
    /// Opens a chest that has been reached, once, and pays its rewards; the last one also opens the card box. False,
    /// with nothing changed, otherwise, and for the last chest while a box is still open.
    bool ClaimMilestone(int point);
    bool IsLastMilestone(int point) const { return !milestones.empty() && point == milestones.back().point; }

    // The card box

    /// Turns the card at that position and answers the face it shows, or -1 when it cannot be turned.
    int TurnCard(int position);
    /// After the ad: three more faces to turn. False when three are not yet turned or the ad was used.
    bool OpenMoreCards();
    /// Pays what the turned cards show and empties the box. Nothing, and nothing changed, while cards remain to turn.
    std::vector<QuestCardFace> CloseCardBox();
    /// The chest at those points, or nothing.
    const QuestMilestone* FindMilestone(int point) const;

    void SaveData() const;
    void SaveNotiInfoQuest() const;

    std::map<Quest, DataItemQuest> dicQuestItem; ///< of files 0 to 9, which hold the kinds in their order
    std::vector<QuestMilestone> milestones;      ///< by rising points
    DataUserDailyQuest dataUser;
    NotificationInfo notiInfoQuest;

private:
    /// Gives every quest an entry that can be used.
    void RepairData();
};

} // namespace ribbon
