#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// What every panel of the garage's tabs does alike: it comes in with its cells one after another, or at once, and
/// takes a tap only once it is there; it goes out and then switches itself off.
class GaragePanel : public Widget {
public:
    GaragePanel(Widget& parent, std::string name);

    /// Switches it on, with its entrance or at once.
    void Open(bool isAnim);
    /// Plays its exit, after which it is off. Does nothing while it is off.
    void Close();
    /// Off at once.
    void Deactive();
    bool CheckActive() const { return IsActive(); }
    /// The end of the entrance.
    void ActiveCanvasGroup() { SetInteractable(true); }

    static constexpr const char* nameAppear = "appear";
    static constexpr const char* nameDisappear = "disappear";
    static constexpr const char* nameidle = "idle";

protected:
    Animator anim{*this, "anim"};
};

} // namespace ribbon
