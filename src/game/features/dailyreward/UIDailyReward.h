#pragma once

#include "engine/ui/Viewport.h"
#include "game/features/dailyreward/DataDailyRWManager.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// One day of the login calendar: its reward, and whether it was taken, can be taken today, or waits.
class ItemDailyRewardUI : public Widget {
public:
    ItemDailyRewardUI(Widget& parent, std::string name);

    /// Lays out day `id` (0 to 6) as it stands today.
    void Init(int id, const DailyRewardCell& cell, const DataDailyReward& streak);
    /// Takes today's reward, once.
    void ClickMe();

    int Id() const { return id; }
    bool IsCollect() const { return isCollect; }

private:
    friend class UIDailyReward;

    void ShowCollected();

    Button btnCell{*this, "btnCell", [this] { ClickMe(); }};
    Text txtDay{*this, "txtDay"};
    Image imgIcon{*this, "imgIcon"};
    Text txtValue{*this, "txtValue"};
    Group objCanCollect{*this, "objCanCollect"};
    Group objCollected{*this, "objCollected"};
    // The last day: the car while one is left to give, then cash and car experience
    Group objCarGift{*this, "objCarGift"};
    Viewport imgCar{objCarGift, "imgCar"}; ///< the car on the preview's turntable
    Text txtNameCar{objCarGift, "txtNameCar"};
    Group objGift{*this, "objGift"};
    Text txtValue1{objGift, "txtValue1"}; ///< cash; the cash flies from here
    Text txtValue2{objGift, "txtValue2"}; ///< car experience; it flies from here

    int id = 0;
    bool isCollect = true; ///< refuses a claim
};

/// The seven-day login calendar. The home screen's arrival chain opens it once a day from its level; today's day is
/// taken with the claim button or by touching it, and the popup then closes by itself, or stays under the reveal of
/// the calendar's car.
class UIDailyReward : public AnimatedScreen {
public:
    UIDailyReward();

    /// Opens on today.
    void Init();
    /// The claim button: takes today's reward, or closes once it has been taken.
    void CloseBTN();
    /// Pays the reward of day `id` unless it has been taken.
    void GetRW(int id);
    void Close();

private:
    void OnShowDone() override;
    void OnHideDone() override;

    List<ItemDailyRewardUI> itemDailyRewards{*this, "itemDailyRewards", DataDailyRWManager::kDays};
    Button btnClaim{*this, "btnClaim", [this] { CloseBTN(); }};
    Text txtClaim{btnClaim, "txtClaim"};
    Tween closing;
};

} // namespace ribbon
