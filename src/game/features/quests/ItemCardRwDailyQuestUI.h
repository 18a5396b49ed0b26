#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// One card of the quest card box. It is dealt face down, turns over to show a part card and how many, and is swept
/// away with the box.
class ItemCardRwDailyQuestUI : public Widget {
public:
    ItemCardRwDailyQuestUI(Widget& parent, std::string name);

    /// Deals it face down.
    void Active();
    /// Turns it over to show face `rw`; `at once` skips the turn, for a card that was turned before.
    void Open(int rw, bool atOnce = false);
    void Disappear() { anim.Play("disappear"); }
    void OnTap(Action action) { btnCard.OnClick(std::move(action)); }
    int Reward() const { return rw; }

private:
    /// Halfway through the turn, the card's face comes into sight.
    void ChangeImage();

    int rw = -1;
    Animator anim{*this, "anim"};
    Button btnCard{*this, "btnCard"};
    Image imgCard{btnCard, "imgCard"};
    Text txtAmount{btnCard, "txtAmount"};
    Text txtName{btnCard, "txtName"};
};

} // namespace ribbon
