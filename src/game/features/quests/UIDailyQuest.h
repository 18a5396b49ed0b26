#pragma once

#include "engine/math/Random.h"
#include "game/core/SingletonAbstract.h"
#include "game/features/quests/ItemQuest.h"
#include "game/features/quests/ItemQuestReward.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The daily quests: a row for each quest, with a button to claim a reached tier or to go and do it, and the bar of the
/// day's quest points with its five chests. Claimed points fly to the bar, which counts up to them; the last chest
/// opens the card box.
///
/// It opens over home or, for the part cards that a garage upgrade lacked, in the garage's place; however it closes,
/// the screen it came from is shown again, and the action that a close was given runs once.
class UIDailyQuest : public SingletonAbstract<UIDailyQuest, AnimatedScreen> {
public:
    /// The screen that the quests were opened from, which their closing returns to.
    enum class From { Home, Garage };

    static constexpr int kRows = DataDailyQuestManager::countQuest;
    static constexpr int kChests = 5;

    UIDailyQuest();

    /// Opens from there.
    void Appear(From origin);
    /// Opens again from where it was opened last, or shows the quests anew when it is open.
    void Appear();
    /// The close button.
    void DisAppear();
    /// Closes, and then runs `onHideDone`, which may be empty, and returns to where it came from.
    void HideQuest(Action onHideDone);
    /// Gives way to the card box, which returns here when it closes.
    void OpenRwCardUI();

    From Origin() const { return from; }

private:
    void OnHideDone() override;
    void Update() override;

    /// Every row, claimable ones first and finished ones last.
    void InitRows();
    void InitChests(int shownPoints);
    void ShowPoints(int points);
    void OnClaimQuest(ItemQuest& row);
    void OnGoQuest(ItemQuest& row);
    void OnClaimChest(ItemQuestReward& chest);
    /// Ten points fly from `from` to the bar, which then counts from what it shows to `pointAfter`.
    void UpdateQuestReward(int pointAfter, Widget& from);
    void CountUp(int pointAfter);
    /// Back to home, or to the garage as it was left.
    void ReturnToOrigin();
    /// Puts the screen on its way out with `then` to follow.
    void Leave(Action then);

    Slider sliderPoint{*this, "sliderPoint"};
    Text txtPoint{*this, "txtPoint"};
    Group iconPoint{*this, "iconPoint"}; ///< where the claimed points land
    Text txtTime{*this, "txtTime"};
    List<ItemQuestReward> itemRewards{*this, "itemRewards", kChests};
    List<ItemQuest> itemQuests{*this, "itemQuests", kRows};
    Button btnClose{*this, "btnClose", [this] { DisAppear(); }};

    From from = From::Home;
    Action onHide; ///< what follows the close under way; it runs once
    Tween countUp; ///< of the points text and the bar
    int pointsShown = 0;
    Random scatter{0x9E3779B9}; ///< where the points start, which is only for the look
};

} // namespace ribbon
