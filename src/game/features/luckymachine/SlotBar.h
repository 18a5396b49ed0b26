#pragma once

#include "engine/ui/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/ui/widgets/ImageIcon.h"

namespace ribbon {

/// One cell of a reel: a symbol's icon and amount, with a glow behind whatever pays.
class ItemSlotBar : public Widget {
public:
    ItemSlotBar(Widget& parent, std::string name);

    void Init(const RewardLuckyMachine& entry);
    /// Where the goods of this cell fly from.
    Widget& RectIcon() { return rectIcon; }

    /// Such as "05" or "150".
    static std::string AmountText(int amount);

private:
    ImageIcon rectIcon{*this, "rectIcon"};
    Group objGlow{*this, "objGlow"};
};

/// One reel of the slot machine. It turns fast, slows and settles on its first cell, which holds the symbol that it was
/// given; the others are the rest of the table in a random order.
class SlotBar : public Widget {
public:
    static constexpr float kTurnSeconds = 2.1f;     ///< from the pull to rest
    static constexpr float kSlowSeconds = 1.5f;     ///< over which the turning speed falls to its last
    static constexpr float kSoundEndSeconds = 1.8f; ///< into the turn, when the ratchet stops

    SlotBar(Widget& parent, std::string name);

    /// Fills the reel so that it stops on `reward`. It may come while the reel turns.
    void Init(const RewardLuckyMachine& reward);
    /// Turns the reel; `onDone` when it has stopped, `onEndSound` a little before.
    void Play(Action onDone, Action onEndSound = {});
    /// The cell it stops on.
    ItemSlotBar& StopCell() { return itemSlotBars[0]; }
    Widget& GetRectReward() { return StopCell().RectIcon(); }
    const RewardLuckyMachine& Reward() const { return reward; }
    /// The stop cell is lit as a winner, or not.
    void SetWinner(bool value) { Set("winner", value); }

private:
    void OnDone();
    void OnEndSound();

    Animator animator{*this, "animator"};
    List<ItemSlotBar> itemSlotBars{*this, "itemSlotBars", DataLuckyMachine::kCellsPerReel};
    float speedAnim = 4;
    RewardLuckyMachine reward;
    Action onDone;
    Action onEndSound;
    Tween slowing;
};

} // namespace ribbon
