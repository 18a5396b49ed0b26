#pragma once

#include "engine/ui/Widgets.h"
#include "game/features/quests/DataDailyQuestManager.h"

namespace ribbon {

/// One chest along the quest points bar: locked below its points, ready to open once they are reached, and open for
/// the rest of the day once claimed. The last one holds the card box.
class ItemQuestReward : public Widget {
public:
    ItemQuestReward(Widget& parent, std::string name);

    /// Shows the chest as it stands when the bar shows `shownPoints`; `onClaim` is its button's handler.
    void Init(const QuestMilestone& chest, bool isLast, int shownPoints, std::function<void(ItemQuestReward&)> onClaim);
    int Point() const { return point; }
    /// Where its goods leave from.
    Widget& StartRect() { return rectStart; }

private:
    int point = 0;
    std::function<void(ItemQuestReward&)> onClaim;

    Text txtPoint{*this, "txtPoint"};
    Group rectStart{*this, "rectStart"};
    Text txtAmount{rectStart, "txtAmount"};
    Image imgIcon{rectStart, "imgIcon"};
    Group objClaimed{*this, "objClaimed"};
    Button btnClaim{*this, "btnClaim", [this] {
                        if (onClaim) onClaim(*this);
                    }};
};

} // namespace ribbon
