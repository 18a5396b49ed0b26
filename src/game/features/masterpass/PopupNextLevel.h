#pragma once

#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// Asks the player to confirm buying the season's next tier for cash: from which tier to which, and at what price.
class PopupNextLevel : public AnimatedScreen {
public:
    PopupNextLevel() : AnimatedScreen("PopupNextLevel") {}

    /// `onUpLevel` runs once, if the player confirms.
    void Show(int tier, int price, Action onUpLevel);

private:
    void OnClickConfirm();
    void OnClickClose();

    Text txtLevelCurrent{*this, "txtLevelCurrent"};
    Text txtLevelNext{*this, "txtLevelNext"};
    Button btnCashUpLevel{*this, "btnCashUpLevel", [this] { OnClickConfirm(); }};
    Text txtCashUpLevel{btnCashUpLevel, "txtCashUpLevel"};
    Button btnClosePopupNextLevel{*this, "btnClosePopupNextLevel", [this] { OnClickClose(); }};

    Action onUpLevel;
};

} // namespace ribbon
