#pragma once

#include "game/features/shop/RewardIcon.h"

namespace ribbon {

/// A bundle's picture, which bounces while the bundle waits to be taken. The bounce itself is the view's.
class AnimItemPopupPack : public Widget {
public:
    using Widget::Widget;

    void SetActiveStatus(bool isActive) { Set("run", isActive); }
    bool ActiveStatus() const { return Get<bool>("run", true); }
    /// Taken: it rests.
    void DeactiveAnim() { SetActiveStatus(false); }
};

/// One bundle of the daily deal: its goods, the button that takes it and the mark of a bundle taken.
class DailyDealBundle : public Widget {
public:
    using Widget::Widget;

    void Init(int index);
    void ShowTaken(bool isTaken);
    AnimItemPopupPack& Picture() { return animItem; }

private:
    AnimItemPopupPack animItem{*this, "animItem"};
    List<RewardIcon> items{animItem, "items"};
    Group objCollected{*this, "objCollected"};
    Button btnCollect{*this, "btnCollect"};           ///< of the bundles for an ad
    Button btnClaimActive{*this, "btnClaimActive"};   ///< of the free bundle, once the others are taken
    Button btnClaimDisable{*this, "btnClaimDisable"}; ///< of the free bundle, until then

    friend class DailyDealUI;
};

/// The shop's daily deal: three bundles for a rewarded ad each, then a free fourth, all renewed with the day.
class DailyDealUI : public Widget {
public:
    static constexpr int kPips = 3;

    DailyDealUI(Widget& parent, std::string name);

    /// Shows the day's bundles as they stand.
    void Init();
    /// The button of ad bundle `index`, 0 to 2.
    void CollectBtn(int index);
    void CollectFreeBtn();
    /// The free bundle's button and the pips, as the bundles taken stand.
    void CheckActiveButtonFree();

private:
    /// Gives what bundle `index` holds, once, with its goods flying to the bar.
    void Collect(int index);

    Text txtHint{*this, "txtHint"};
    List<DailyDealBundle> bundles{*this, "bundles"};
    List<Group> objCount{*this, "objCount", kPips};
};

} // namespace ribbon
