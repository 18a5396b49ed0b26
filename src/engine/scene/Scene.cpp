/*
 * Owns a root node and screens, gives both a pointer back to the scene, and takes them down from
 * the newest screen to the root.
 */
#include "engine/scene/Scene.h"

namespace ribbon {

Scene::Scene(std::string name) : root(std::move(name)) {
    root.scene = this;
}

Scene::~Scene() {
    // Everything is switched off before anything is destroyed, so that OnDisable still finds its neighbours.
    for (size_t i = screens.size(); i-- > 0;) screens[i]->SetActive(false);
    root.SetActive(false);
    for (size_t i = screens.size(); i-- > 0;) screens[i]->RetireTree();
    root.Retire();
    while (!screens.empty()) screens.pop_back();
}

Screen& Scene::Adopt(std::unique_ptr<Screen> screen) {
    Screen& adopted = *screens.emplace_back(std::move(screen));
    adopted.scene = this;
    adopted.Complete();
    return adopted;
}

std::unique_ptr<Screen> Scene::Release(Screen& screen) {
    const auto place = std::ranges::find(screens, &screen, &std::unique_ptr<Screen>::get);
    std::unique_ptr<Screen> released = std::move(*place);
    screens.erase(place);
    return released;
}

void Scene::Delete(Screen& screen) {
    screen.RetireTree();
    // The returned pointer is dropped at once, which destroys the screen, so RetireTree has to
    // come first.
    screen.scene->Release(screen);
}

} // namespace ribbon
