#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/features/chests/DataChestReward.h"
#include "game/features/chests/UIRollRewardChest.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The three chests that a special run pays: the first is free, the second and third cost a watched ad each, and the
/// player may leave instead of opening either. Each chest draws one reward, which a reel reveals before it flies to
/// the top bar; a car comes through its unlock reveal. Leaving, or the last chest, goes home to a normal race.
class UIOpenChest : public SingletonAbstract<UIOpenChest, AnimatedScreen> {
public:
    UIOpenChest();

    /// Opens the mode's chain at its first chest. The run that earned it counts as that mode's for the day.
    void Show(ModeGame modeGame);
    /// Home, with a normal race prepared behind it.
    void Hide();

    ModeGame Mode() const { return mode; }
    /// The chest on show, from 0.
    int Step() const { return chest ? chest->index : 0; }
    /// The reward of the chest last opened.
    const RewardItem& Reward() const { return reward; }

private:
    void Init(const RewardChest& step, bool isSetActiveReward);
    void OpenChest();
    void OnClickFree();
    void OnClickAds();
    void OnClickClose();
    void OnClickInfo();
    void OnClickCloseInfo();
    void OnOpenDone();
    void OnRollDone();
    void OnHideOpenChestDone();
    /// Whether a chest may be opened now.
    bool IsIdle() const { return IsOpen() && !isOpening; }
    /// The buttons give way while a chest opens.
    void SetOpening(bool value) {
        isOpening = value;
        Set("opening", value);
    }

    Text txtStep{*this, "txtStep"};
    Text txtOdds{*this, "txtOdds"};
    Image imgChest{*this, "imgChest"};
    Image imgCarMode{*this, "imgCarMode"}; ///< the car that the mode's chests may hold
    Group objParticle{*this, "objParticle"};
    Group objReward{*this, "objReward"};
    Image imgCar{objReward, "imgCar"};
    Group objCash{objReward, "objCash"};
    Group objCard{objReward, "objCard"};
    Text txtAmount{objReward, "txtAmount"};
    UIRollRewardChest rollReward{*this, "rollReward"};
    Button btnInfo{*this, "btnInfo", [this] { OnClickInfo(); }};
    Group objInfo{*this, "objInfo"};
    Button btnCloseInfo{objInfo, "btnCloseInfo", [this] { OnClickCloseInfo(); }};
    Button btnFree{*this, "btnFree", [this] { OnClickFree(); }};
    Button btnAds{*this, "btnAds", [this] { OnClickAds(); }};
    Button btnClose{*this, "btnClose", [this] { OnClickClose(); }};
    Tween infoFade;
    Tween closing;

    ModeGame mode = ModeGame::SuperKart;
    const RewardChest* chest = nullptr;
    RewardItem reward;
    std::vector<Goods> cards; ///< the kinds drawn for a reward of part cards
    bool isOpening = false;   ///< from the opening of a chest to the next one's showing
};

} // namespace ribbon
