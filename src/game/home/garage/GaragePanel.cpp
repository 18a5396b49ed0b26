/*
 * Switches a panel on and off around its animations: Open and Close start a state, and the end of
 * that state, wired in the constructor, turns taps on or the panel off.
 */
#include "game/home/garage/GaragePanel.h"

namespace ribbon {
namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kDisappearSeconds = 0.2f;

} // namespace

GaragePanel::GaragePanel(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    anim.AddState(nameAppear, kAppearSeconds).OnEnd([this] { ActiveCanvasGroup(); });
    anim.AddState(nameDisappear, kDisappearSeconds).OnEnd([this] { Deactive(); });
    anim.AddState(nameidle);
    SetActive(false);
}

void GaragePanel::Open(bool isAnim) {
    SetActive(true);
    SetInteractable(!isAnim);
    anim.Play(isAnim ? nameAppear : nameidle);
}

void GaragePanel::Close() {
    if (!IsActive()) return;
    SetInteractable(false);
    anim.Play(nameDisappear);
}

void GaragePanel::Deactive() {
    SetActive(false);
    // Undoes the block set by Close, so the panel isn't left refusing taps.
    SetInteractable(true);
}

} // namespace ribbon
