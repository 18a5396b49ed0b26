#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

struct ScreenTemplate;

/// The base of every screen and popup of the game scene: it comes with one animation and goes with another, both named
/// by its `ScreenTemplate`. Screens are made on first use by `UIManager::Get`.
///
/// A screen that is leaving takes no input, so a second tap on its close button does nothing. A mask raised for an
/// animation is always released, also when the animation is cut short.
class AnimatedScreen : public Screen {
public:
    /// Shown, and not on its way out.
    bool IsOpen() const { return IsActive() && !leaving; }

protected:
    /// Whether the input mask is up while the animation plays.
    enum class Mask { Free, Held };

    explicit AnimatedScreen(const std::string& name) : AnimatedScreen(name, name) {}
    /// For the few screens whose template is not named after their class.
    AnimatedScreen(const std::string& name, const std::string& templateName);

    /// Activates the screen and plays its entrance.
    void PlayIn(Mask mask = Mask::Free);
    /// Plays its exit, at the end of which it is deactivated. Does nothing unless the screen is open.
    void PlayOut(Mask mask = Mask::Free);

    /// At the end of the entrance; the mask has been released.
    virtual void OnShowDone() {}
    /// At the end of the exit; the mask has been released and the screen deactivated.
    virtual void OnHideDone() {}

private:
    /// Tells the screen when it has been switched off, and leaves `OnDisable` to the classes built on this one.
    class ScreenAnimator : public Animator {
    public:
        explicit ScreenAnimator(AnimatedScreen& screen) : Animator(screen, "anim"), screen(screen) {}

    private:
        void OnDisable() override { screen.Settle(); }

        AnimatedScreen& screen;
    };

    AnimatedScreen(const std::string& name, const ScreenTemplate& layout);

    void Play(const std::string& state, Mask mask);
    /// Undoes all that holds only while an animation plays.
    void Settle();

    const ScreenTemplate& layout;
    bool leaving = false;
    bool holdsMask = false;

protected:
    /// More states may be added to it.
    ScreenAnimator anim{*this};
};

} // namespace ribbon
