#pragma once

#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/masterpass/TimerMasterPass.h"
#include "game/features/masterpass/UIItemMasterPass.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The season pass: the season's number and time left, the bar toward the next tier, and the 30 tiers from the last at
/// the top to the first at the bottom, each with its free and its premium reward. Rewards of reached tiers are claimed
/// here, the next tier can be bought with cash, and the premium offer opened. Between two seasons it counts down to
/// the next one instead.
///
/// Home opens it from its button, and by itself after a race that reached a tier; leaving returns home.
class UIMasterPass : public AnimatedScreen {
public:
    UIMasterPass();

    /// The same whether the player asked for it or a race's tier brought it.
    void Show(bool isShowManual);
    /// A row's buy button was pressed: asks to buy the next tier at its price now.
    void ShowPopupNextLevel(UIItemMasterPass& row);
    void ShowPopupPurchase();
    /// The premium track has been opened.
    void OnPurchaseDone();

    /// The row of a tier, 1 to 30.
    UIItemMasterPass& RowOf(int tier) { return itemMasterPass[DataMasterPass::countItem - tier]; }

private:
    void OnShowDone() override;
    void OnHideDone() override;
    void Fill();
    void FillExperience();
    void ShowTimeOut();
    /// The season's time ran out while the screen was open, or the next season's wait is over.
    void OnTimeOut();
    /// Pays for the next tier, and shows the cash going into the row that was pressed.
    void BuyNextLevel(const Ref<Widget>& row);
    void OnBuyNextLevel();
    /// Brings a tier's row into view: the first at the bottom, the last at the top.
    void MoveScroll(int tier, float seconds);
    void OnClickBack();

    Text txtSeason{*this, "txtSeason"};
    TimerMasterPass timerRemaining{*this, "timerRemaining"};
    Slider slideXp{*this, "slideXp"};
    Text txtNextLevel{*this, "txtNextLevel"};
    Text txtProgressXp{*this, "txtProgressXp"};
    Button btnBack{*this, "btnBack", [this] { OnClickBack(); }};
    Button btnPurchase{*this, "btnPurchase", [this] { ShowPopupPurchase(); }};
    Group objPremiumOpen{*this, "objPremiumOpen"};
    Group contentMasterPass{*this, "contentMasterPass"};
    List<UIItemMasterPass> itemMasterPass{contentMasterPass, "itemMasterPass"};
    Group objTimeOut{*this, "objTimeOut"};
    TimerMasterPass timerTimeOut{objTimeOut, "timerTimeOut"};

    bool isRunning = false; ///< a season was running when the screen was filled
};

} // namespace ribbon
