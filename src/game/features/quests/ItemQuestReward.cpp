/*
 * Fills one chest of the points bar from its milestone and the day's record, and picks its look:
 * claimed, ready or locked.
 */
#include "game/features/quests/ItemQuestReward.h"

namespace ribbon {

ItemQuestReward::ItemQuestReward(Widget& parent, std::string name) : Widget(parent, std::move(name)) {}

void ItemQuestReward::Init(const QuestMilestone& chest, bool isLast, int shownPoints,
                           std::function<void(ItemQuestReward&)> handler) {
    point = chest.point;
    onClaim = std::move(handler);
    const DataDailyQuestManager& quests = DataDailyQuestManager::Instance();
    const bool claimed = quests.IsMilestoneClaimed(point);
    // Both the bar and the real total must reach the chest. With 60 points earned and the bar
    // showing 40, a chest at 50 stays locked until Init is called with a higher shown value.
    const bool ready = !claimed && shownPoints >= point && quests.dataUser.totalPoint >= point;

    txtPoint.SetNumber(point);
    // The last chest shows the box it holds instead of its goods.
    const RewardItem& first = chest.rewardItems.front();
    txtAmount.SetNumber(first.amount);
    imgIcon.SetSource(first.type == Goods::energy_time ? "energy_time" : std::string(NameOf(first.type)));
    rectStart.SetActive(!isLast);
    objClaimed.SetActive(claimed);
    btnClaim.SetInteractable(ready);
    Set("look", std::string(claimed ? "claimed" : ready ? "ready" : "locked"));
    Set("last", isLast);
}

} // namespace ribbon
