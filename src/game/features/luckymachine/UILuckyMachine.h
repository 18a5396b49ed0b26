#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/features/luckymachine/BonusSlot.h"
#include "game/features/luckymachine/SlotBar.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The slot machine that three lucky coins open after a race. Opening it spends the coins and gives two spins; each
/// turns the three reels and pays what they show, twice over for three of a kind. Used up, two more spins are one
/// rewarded ad away, as often as there are ads, or the player leaves on the way that the race's results would have
/// taken.
///
/// A spin's result is chosen before its reels stop, and paid once, when they have. From the pull until the last good
/// has flown to the top bar the input mask is up.
class UILuckyMachine : public SingletonAbstract<UILuckyMachine, AnimatedScreen> {
public:
    static constexpr int kSpins = 2; ///< for the coins, and for each ad

    UILuckyMachine();

    void Show();
    void OnClickSpin();
    void OnClickAds();
    void OnClickNoThanks();

    int CountSpin() const { return countSpin; }
    bool IsSpinning() const { return isSpinning; }
    const DataLuckyMachine::Result& ListReward() const { return listReward; }

private:
    void OnHideDone() override;

    /// The next result, filled into the reels `fillDelay` seconds from now.
    void ChooseResult(float fillDelay);
    void RefreshSpins();
    /// Reel 2 has stopped.
    void OnSpinDone();
    /// The goods fly from the reels to the top bar.
    void FlyRewards(int factor);
    void StartCabinetShow();

    Animator animLight{*this, "animLight"};
    Animator animVibration{*this, "animVibration"};
    List<SlotBar> slotBars{*this, "slotBars", DataLuckyMachine::kReels};
    BonusSlot bonusSlot{*this, "bonusSlot"};
    Text txtSpin{*this, "txtSpin"};
    Button btnSpin{*this, "btnSpin", [this] { OnClickSpin(); }};
    Group objGroupButton{*this, "objGroupButton"};
    Button btnAds{objGroupButton, "btnAds", [this] { OnClickAds(); }};
    Button btnNoThanks{objGroupButton, "btnNoThanks", [this] { OnClickNoThanks(); }};

    DataLuckyMachine::Result listReward;
    bool isFirstOpen = true; ///< the result chosen at opening has not been spun
    int countSpin = 0;
    bool isRewardSpinAds = false; ///< an ad has been watched in this opening
    bool isSpinning = false;      ///< from the pull until the pay-out has landed
    Tween filling;
    Tween lightDelay;
    Tween light;
    Tween shake;
    std::vector<Tween> reels;
};

} // namespace ribbon
