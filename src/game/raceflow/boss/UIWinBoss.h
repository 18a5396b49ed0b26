#pragma once

#include "game/home/garage/UiCarInfo.h"
#include "game/raceflow/boss/ItemRewardBoss.h"

namespace ribbon {

/// The panel of a beaten boss: the chest opens and its prizes fly out, or, the first time the second map's boss is
/// beaten, the boss's car is the prize, with its stats. Claim grants what is shown and leads on from the race.
class UIWinBoss : public Widget {
public:
    static constexpr int kTiles = 3;

    UIWinBoss(Widget& parent, std::string name);

    void Show();
    /// Plays the entrance again.
    void PlayAnim() { animator.Play("ShowWin"); }

    bool IsRewardCar() const { return _isRewardCar; }
    const List<ItemRewardBoss>& Tiles() const { return listItemRewardBoss; }

private:
    void SetUIReward();
    void OnAnimShowWinDone();
    void OnAnimOpenChestNormalDone();
    void OnAnimRewardDone();
    void OnClickClaim();
    void Hide();
    void OnAnimHideDone();

    Animator animator{*this, "animator"};
    Widget posChestOpened{*this, "posChestOpened"};
    Group ObjectRewardNormal{*this, "ObjectRewardNormal"};
    List<ItemRewardBoss> listItemRewardBoss{ObjectRewardNormal, "listItemRewardBoss", kTiles};
    Group ObjectRewardCar{*this, "ObjectRewardCar"};
    Image imgCar{ObjectRewardCar, "imgCar"};
    UiCarInfo matric{ObjectRewardCar, "matric"};
    Button btnClaim{*this, "btnClaim", [this] { OnClickClaim(); }};

    std::vector<RewardItem> _rewardData;
    bool _isRewardCar = false;
    bool isClaimed = false; ///< a second tap on Claim grants nothing more
};

} // namespace ribbon
