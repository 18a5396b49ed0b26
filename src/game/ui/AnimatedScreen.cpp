#include "game/ui/AnimatedScreen.h"

#include "game/ui/ScreenTemplate.h"
#include "game/ui/UIManager.h"

namespace ribbon {

AnimatedScreen::AnimatedScreen(const std::string& name, const std::string& templateName)
    : AnimatedScreen(name, ScreenTemplate::Load(templateName)) {}

AnimatedScreen::AnimatedScreen(const std::string& name, const ScreenTemplate& layout)
    : Screen(name, layout.layer, layout.cover), layout(layout) {
    anim.AddState(layout.enter.state, layout.enter.seconds).OnEnd([this] {
        Settle();
        OnShowDone();
    });
    anim.AddState(layout.leave.state, layout.leave.seconds).OnEnd([this] {
        SetActive(false);
        OnHideDone();
    });
}

void AnimatedScreen::PlayIn(Mask mask) {
    Settle();
    // Played first, so that a screen which closes itself as soon as it is enabled stays closed.
    Play(layout.enter.state, mask);
    SetActive(true);
}

void AnimatedScreen::PlayOut(Mask mask) {
    if (!IsOpen()) return;
    Settle();
    leaving = true;
    SetInteractable(false);
    Play(layout.leave.state, mask);
}

void AnimatedScreen::Play(const std::string& state, Mask mask) {
    // What lies beneath shows through until the screen is fully there.
    if (layout.cover == Cover::Opaque) SetCover(Cover::Modal);
    // A screen with a world of its own hides what is beneath from its first frame, and gives it back as it leaves.
    if (layout.cover == Cover::Solid) SetCover(leaving ? Cover::Modal : Cover::Solid);
    holdsMask = mask == Mask::Held;
    if (holdsMask) UIManager::Instance().ShowMaskBlock();
    anim.Play(state);
}

void AnimatedScreen::Settle() {
    if (std::exchange(leaving, false)) SetInteractable(true);
    if (layout.cover == Cover::Opaque || layout.cover == Cover::Solid) SetCover(layout.cover);
    if (std::exchange(holdsMask, false) && UIManager::Find()) UIManager::Instance().HideMaskBlock();
}

} // namespace ribbon
