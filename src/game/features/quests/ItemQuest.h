#pragma once

#include "engine/ui/Widgets.h"
#include "game/features/quests/DataDailyQuestManager.h"

namespace ribbon {

/// One row of the quest screen: what the quest asks, how far today's counter has come toward the tier being worked on,
/// and a button to claim the tier once it is reached, or to go and do it.
class ItemQuest : public Widget {
public:
    /// What the row's buttons ask of the screen.
    struct Handlers {
        std::function<void(ItemQuest&)> claim;
        std::function<void(ItemQuest&)> go;
    };

    ItemQuest(Widget& parent, std::string name);

    /// Shows that quest as it stands today.
    void Init(const DataItemQuest& item, const Handlers& handlers);
    Quest Kind() const { return kind; }
    /// Where the points of a claim leave from.
    Widget& IconRect() { return rectIcon; }

    /// The picture of each kind of quest.
    static const char* IconOf(Quest quest);

private:
    Quest kind = Quest::Nitro;
    Handlers handlers;

    Group rectIcon{*this, "rectIcon"};
    Image imgIcon{rectIcon, "imgIcon"};
    Text txtName{*this, "txtName"};
    Text txtPoint{*this, "txtPoint"};
    Text txtProgress{*this, "txtProgress"};
    Slider slider{*this, "slider"};
    Group objClaimed{*this, "objClaimed"};
    Button btnGo{*this, "btnGo", [this] { handlers.go(*this); }};
    Button btnClaim{*this, "btnClaim", [this] { handlers.claim(*this); }};
};

} // namespace ribbon
