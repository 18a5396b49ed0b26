#pragma once

#include "game/features/dailydiscount/ItemDailyDiscount.h"
#include "game/features/dailydiscount/ItemRewardDailyDiscount.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/widgets/TimerMission.h"

namespace ribbon {

/// The daily discount's screen: the day's six items over the time left until they renew, and the row of fourteen
/// step rewards with the bar that the offers taken fill. Taking an offer item moves the bar on one step, and once the
/// item's popup has closed, the reward that the bar reached is claimed.
///
/// The first opening of a cycle shows the player, over the row, where the steps lead.
class UIDailyDiscount : public AnimatedScreen {
public:
    UIDailyDiscount() : AnimatedScreen("UIDailyDiscount") {}

    /// Prepares it, then opens it.
    void ShowTest();
    /// Shows the state, and renews the day's items on a new day.
    void Init();
    void Show();
    void Hide();

    /// An item was taken: its goods show in the popup, which grants them as it closes. For an offer item, the step
    /// reward that the counter reached is claimed after that.
    void ShowPopupReward(const std::vector<RewardItem>& data, DiscountCurrency currency);

private:
    void OnShowDone() override;
    void OnHideDone() override;
    void OnRewardItemDone();
    void RunDemonstration();

    /// Each glides, and then runs `onDone`, which may be empty; at once when it is there already.
    void MoveSlide(float target, Action onDone);
    void MoveContent(float target, float time, Action onDone);

    void SetReward();
    void SetItem();
    float StepShare(int step) const;

    Text txtDayPurchase{*this, "txtDayPurchase"};
    TimerMission timer{*this, "timer"};
    Slider slideReward{*this, "slideReward"};
    List<ItemRewardDailyDiscount> listItemReward{*this, "listItemReward"};
    List<ItemDailyDiscount> listItemDailyDiscount{*this, "listItemDailyDiscount"};
    Button btnBack{*this, "btnBack", [this] { Hide(); }};
    Group canvasTut{*this, "canvasTut"};
    ImageIcon objRewardTut{canvasTut, "objRewardTut"}; ///< the last step's reward, which travels out to the middle

    float scroll = 0; ///< of the step row, 0 at its start and 1 at its end
    TaskHandle slide;
    TaskHandle content;
    TaskHandle demonstration;
};

} // namespace ribbon
