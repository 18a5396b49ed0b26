#pragma once

#include "game/data/RewardItem.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/widgets/ImageIcon.h"

namespace ribbon {

/// Shows what a daily discount item gives, and gives it as it closes: each reward flies to the top bar, and the popup
/// leaves a moment after the last has landed. Closing gives once, however often it is tapped.
class UIPopupReward : public AnimatedScreen {
public:
    /// One reward: its picture and amount, and its name.
    class Reward : public Widget {
    public:
        using Widget::Widget;

        void Init(const RewardItem& reward);

        ImageIcon imageIcon{*this, "imageIcon"};
        Text txtName{*this, "txtName"};
    };

    UIPopupReward() : AnimatedScreen("UIPopupReward") {}

    void Init(const std::vector<RewardItem>& data);
    /// `onHideDone` runs once it has gone; it may be empty.
    void Show(Action onHideDone);

private:
    void OnClickClose();
    /// Grants each reward and flies it to the top bar; `onDone` once the last has landed.
    void RewardData(Action onDone);
    void OnHideDone() override;

    List<Reward> rectIcon{*this, "rectIcon"};
    Button btnClose{*this, "btnClose", [this] { OnClickClose(); }};
    std::vector<RewardItem> data;
    Action onHideDone;
    bool isClosing = false;
};

} // namespace ribbon
