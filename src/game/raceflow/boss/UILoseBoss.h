#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// The panel of a lost boss race: try again at once, or go on. Either way the boss counts as met, so the next map is
/// open, and Retry races its first stage; after a replay, Retry races the boss again.
class UILoseBoss : public Widget {
public:
    UILoseBoss(Widget& parent, std::string name);

    void Show();

private:
    void OnClickRetry();
    void OnClickNext();
    /// Both buttons leave the same way and then do what was chosen.
    void Leave(Action then);
    void OnAnimHideDone();

    Animator animator{*this, "animator"};
    Image imgAvatarBoss{*this, "imgAvatarBoss"};
    Text txtNameBoss{*this, "txtNameBoss"};
    Button btnRetry{*this, "btnRetry", [this] { OnClickRetry(); }};
    Button btnNext{*this, "btnNext", [this] { OnClickNext(); }};

    Action _onHideDone;
};

} // namespace ribbon
