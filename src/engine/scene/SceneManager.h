#pragma once

#include <map>

#include "engine/scene/Scene.h"

namespace ribbon {

enum class LoadMode {
    Single,   ///< in place of every loaded scene
    Additive, ///< beside them
};

/// A load or unload that has been asked for.
class SceneChange {
public:
    bool IsDone() const { return *done; }
    float Progress() const { return IsDone() ? 1.f : 0.f; }

private:
    friend class SceneManager;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

/// Holds the loaded scenes. Loads and unloads take place between frames, in the order in which they were asked for.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void Define(std::string name, Builder build) { builders[std::move(name)] = std::move(build); }

    SceneChange Load(std::string name, LoadMode mode = LoadMode::Single);
    SceneChange Unload(std::string name);

    Scene* Find(std::string_view name) const;
    /// The name of the oldest scene that is still loaded.
    std::string ActiveName() const { return loaded.empty() ? "" : loaded.front()->Name(); }
    /// Where things live that outlast every load.
    Scene& Kept() { return *kept; }

    void BeginFrame();
    void BeginFixedStep();
    void EndFrame();
    /// Destroys everything, the newest first and what was kept last.
    void Shutdown();

private:
    friend class Node;
    friend class Screen;

    SceneChange Request(Action change);
    void UnloadAll();

    std::map<std::string, Builder> builders;
    std::unique_ptr<Scene> kept = std::make_unique<Scene>("Kept");
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<Action> requests;
    std::vector<Ref<Node>> interpolated;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Screen>> doomedScreens;
};

SceneManager& Scenes();

} // namespace ribbon
