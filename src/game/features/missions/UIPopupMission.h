#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/ModeGame.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The start of a special mode: what the mode is, and the button that prepares its run behind home.
class UIPopupMission : public SingletonAbstract<UIPopupMission, AnimatedScreen> {
public:
    /// One mode's side of the popup.
    class Panel : public Widget {
    public:
        Panel(UIPopupMission& popup, std::string name, ModeGame mode);

    private:
        Button btnClose;
        Button btnStart;
    };

    UIPopupMission();

    void Show(ModeGame mode);
    /// `then` runs once the popup has gone.
    void Hide(Action then = {});
    /// Starts the mode: its run is prepared behind home, which takes the special run's layout, and the hub closes.
    void StartMode(ModeGame mode);

private:
    void OnHideDone() override;

    Panel panelSuperKart{*this, "panelSuperKart", ModeGame::SuperKart};
    Panel panelDestroyTank{*this, "panelDestroyTank", ModeGame::DestroyTank};
    Action onHidden;
};

} // namespace ribbon
