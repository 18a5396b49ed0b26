#include "engine/ui/Screen.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace ribbon {

Screen::Screen(std::string name, int layer, Cover cover) : Widget(std::move(name)), layer(layer), cover(cover) {
    Ui().Raise(*this);
}

void Screen::SetCover(Cover value) {
    cover = value;
    Touch();
}

void Screen::Destroy() {
    SetActive(false);
    Scenes().doomedScreens.emplace_back(this);
}

void Screen::KeepAcrossLoads() {
    Scene& kept = Scenes().Kept();
    if (scene == &kept) return;
    kept.screens.push_back(scene->Release(*this));
    scene = &kept;
}

void Screen::MakeViewAhead() {
    viewAhead = true;
    viewReleased = false;
    // Views are made for the screens that the canvas knows of; it is shown again when it is shown.
    Ui().Raise(*this);
}

void Screen::ReleaseView() {
    // A shown screen needs its view.
    if (IsActive()) return;
    viewAhead = false;
    viewReleased = true;
}

void Screen::OnShown() {
    viewReleased = false;
    Ui().Raise(*this);
}

} // namespace ribbon
