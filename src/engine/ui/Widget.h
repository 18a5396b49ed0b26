#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace ribbon {

class Screen;
class Widget;

/// What the player did to a widget's item in the view.
struct ViewEvent {
    enum class Kind { Click, Edit, DragBegin, DragMove, DragEnd };

    Kind kind = Kind::Click;
    Vec2 position{0}; ///< of a drag, in pixels from the top left of the screen
    std::string text; ///< of an edit
};

/// A named piece of a screen that holds state and knows nothing of how it looks. The screen's view has an item of the
/// same name that shows it.
///
/// Widgets are plain members of their screen or cell. A bare widget groups others, and is the base of every cell.
class Widget : public Behaviour {
public:
    /// A widget as a value stands for its place on the screen, which only the view knows.
    using Value = std::variant<bool, int, float, std::string, Color, Ref<Widget>>;
    using Properties = std::map<std::string, Value, std::less<>>;

    Widget(Widget& parent, std::string name);
    ~Widget() override;

    const std::string& Name() const { return name; }
    Widget* Parent() const { return parent; }
    const std::vector<Widget*>& Children() const { return children; }
    Screen& GetScreen();
    /// Its place in its list, or -1 when it is no cell.
    int Index() const { return index; }
    /// The screen's class and the member names down to here, cells by index: UIEndGame/itemUI[2]/txtName.
    std::string Path() const;

    void SetActive(bool value);
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return active && (!parent || parent->IsActiveInHierarchy()); }

    /// Off, neither the widget nor anything in it takes input.
    void SetInteractable(bool value) { Change(interactable, value); }
    bool IsInteractable() const { return interactable; }

    // These add to the layout and animation of the view.
    void SetAlpha(float value) { Change(alpha, value); }
    void SetScale(float value) { Change(scale, value); }
    void SetRotation(float degrees) { Change(rotation, degrees); }
    void SetOffset(Vec2 units) { Change(offset, units); }
    float Alpha() const { return alpha; }
    float Scale() const { return scale; }
    float Rotation() const { return rotation; }
    Vec2 Offset() const { return offset; }

    /// Tells the view something that has no widget of its own, such as that a cell is the selected one.
    void Set(std::string_view property, Value value);
    const Properties& GetProperties() const { return properties; }

    template <class T>
    T Get(std::string_view property, T fallback = {}) const {
        const auto found = properties.find(property);
        const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    /// Rises with every change, so that the view knows when to look again.
    unsigned Revision() const { return revision; }

    virtual void Receive(const ViewEvent& /*event*/) {}

protected:
    /// For screens, which have no parent and start hidden.
    explicit Widget(std::string name) : name(std::move(name)), active(false) {}

    void Touch() { ++revision; }
    /// Just before the widget, hidden until now, is activated.
    virtual void OnShown() {}
    /// Starts the callbacks of a widget and all in it, once its constructor has finished.
    void Complete();

    // For lists.
    void AdoptCell(Widget& cell, int cellIndex);
    void DropCell(std::unique_ptr<Widget> cell);

private:
    friend class Scene;

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) Touch();
    }

    void WakeTree();
    void Refresh();
    void RetireTree();

    std::string name;
    Widget* parent = nullptr;
    std::vector<Widget*> children;
    int index = -1;
    bool active = true;
    bool interactable = true;
    float alpha = 1;
    float scale = 1;
    float rotation = 0;
    Vec2 offset{0};
    Properties properties;
    unsigned revision = 1;
};

/// Shown and hidden as one.
using Group = Widget;

Motion FadeTo(Widget& widget, float alpha, float seconds, Ease ease = kDefaultEase);
Motion ScaleTo(Widget& widget, float scale, float seconds, Ease ease = kDefaultEase);
Motion MoveTo(Widget& widget, Vec2 offset, float seconds, Ease ease = kDefaultEase);

} // namespace ribbon
