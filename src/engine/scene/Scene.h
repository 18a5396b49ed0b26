#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace ribbon {

/// Nodes and screens that are loaded and unloaded together.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return root.name; }
    Node& Root() { return root; }

    /// A component on a new node of its own.
    template <class T, class... Args>
    T& Add(std::string nodeName, Args&&... args) {
        return root.AddChild(std::move(nodeName)).Add<T>(std::forward<Args>(args)...);
    }

    /// A new screen, hidden until it is activated.
    template <class T, class... Args>
    T& AddScreen(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

private:
    friend class SceneManager;
    friend class Screen;

    Screen& Adopt(std::unique_ptr<Screen> screen);
    std::unique_ptr<Screen> Release(Screen& screen);
    static void Delete(Screen& screen);

    Node root;
    std::vector<std::unique_ptr<Screen>> screens;
};

} // namespace ribbon
