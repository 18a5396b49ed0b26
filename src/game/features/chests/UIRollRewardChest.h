#pragma once

#include "engine/ui/Widgets.h"
#include "game/data/RewardItem.h"

namespace ribbon {

/// One cell of the chest's reel: a goods icon and an amount. A cell that is not the reward's shows a random good, never
/// a car, so that only the reward itself can show one.
class ItemRollRewardChest : public Widget {
public:
    /// Of the eleven kinds of goods that a cell can show, cash to wheel.
    static constexpr int kIcons = 11;

    using Widget::Widget;

    /// A random good: kind `icon` from 0 (cash) to 10 (wheel), a car shown as a skin, with `multiple` from 1 to 10
    /// times 10 for cash and as it is for the rest.
    void InitRandom(int icon, int multiple);
    void InitRandom();
    void InitReward(const RewardItem& reward);
    Goods Shown() const { return shown; }
    std::string AmountShown() const { return txtAmount.IsActive() ? txtAmount.GetText() : ""; }

private:
    void OnDisable() override { InitRandom(); }

    Image imgIcon{*this, "imgIcon"};
    Text txtAmount{*this, "txtAmount"};
    Goods shown = Goods::cash;
};

/// The reel that shows what a chest holds: it spins fast, slows over a few seconds and stops on its first cell, which
/// holds the reward.
class UIRollRewardChest : public Widget {
public:
    static constexpr int kCells = 12;
    static constexpr float kRollSeconds = 6.3f; ///< from the start to rest
    static constexpr int kTurns = 4;            ///< times round before it rests

    UIRollRewardChest(Widget& parent, std::string name);

    /// Each cell but the reward's shows another random good.
    void InitRollReward();
    /// Spins to `reward`; `onDone` once it has stopped.
    void Play(const RewardItem& reward, Action onDone);
    bool IsRolling() const { return rolling.IsActive(); }

private:
    void OnSetUiReward();
    void OnRollDone();

    List<ItemRollRewardChest> cells{*this, "cells", kCells};
    RewardItem reward;
    Action onDone;
    Tween rolling;
};

} // namespace ribbon
