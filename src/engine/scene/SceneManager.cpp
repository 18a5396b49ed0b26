/*
 * Puts off changes to the set of scenes and the destruction of nodes and screens. Load and Unload
 * wrap their work with Request, BeginFrame runs it in order, and EndFrame clears what was doomed
 * meanwhile.
 */
#include "engine/scene/SceneManager.h"

namespace ribbon {

SceneChange SceneManager::Load(std::string name, LoadMode mode) {
    if (!builders.contains(name)) throw std::logic_error("no scene is defined as " + name);
    return Request([this, name = std::move(name), mode] {
        if (mode == LoadMode::Single) UnloadAll();
        builders.at(name)(*loaded.emplace_back(std::make_unique<Scene>(name)));
    });
}

SceneChange SceneManager::Unload(std::string name) {
    return Request([this, name = std::move(name)] {
        const auto place = std::ranges::find(loaded, name, &Scene::Name);
        if (place == loaded.end()) return;
        // The scene leaves the list before it is destroyed, so callbacks run by its teardown no
        // longer find it by name.
        const std::unique_ptr<Scene> leaving = std::move(*place);
        loaded.erase(place);
    });
}

Scene* SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : found->get();
}

void SceneManager::BeginFrame() {
    // The queue is emptied first, so a request made by one of these changes waits for the next
    // call.
    for (const Action& change : std::exchange(requests, {})) change();
}

void SceneManager::BeginFixedStep() {
    // Empty references must go first, because the loop below follows each one unchecked.
    std::erase_if(interpolated, [](const Ref<Node>& node) { return !node; });
    for (const Ref<Node>& node : interpolated) node->SkipInterpolation();
}

void SceneManager::EndFrame() {
    // Retiring can doom more, so this repeats until both queues stay empty. A reference may be
    // empty when an ancestor earlier in the batch took the node with it.
    while (!doomedScreens.empty() || !doomedNodes.empty()) {
        for (const Ref<Screen>& screen : std::exchange(doomedScreens, {})) {
            if (screen) Scene::Delete(*screen);
        }
        for (const Ref<Node>& doomed : std::exchange(doomedNodes, {})) {
            if (Node* node = doomed.Get()) {
                node->Retire();
                node->Detach();
            }
        }
    }
}

void SceneManager::Shutdown() {
    UnloadAll();
    kept.reset();
}

SceneChange SceneManager::Request(Action change) {
    SceneChange request;
    requests.emplace_back([change = std::move(change), done = request.done] {
        change();
        *done = true;
    });
    return request;
}

void SceneManager::UnloadAll() {
    while (!loaded.empty()) {
        const std::unique_ptr<Scene> leaving = std::move(loaded.back());
        loaded.pop_back();
    }
}

} // namespace ribbon
