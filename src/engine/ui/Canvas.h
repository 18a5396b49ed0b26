#pragma once

#include "engine/ui/Screen.h"

namespace ribbon {

/// The stack of screens, and the door through which the views' events reach their widgets.
class Canvas {
public:
    /// Every screen, shown or not, from the bottom to the top.
    std::vector<Screen*> Screens() const;
    /// The widget at a path, as `Widget::Path` writes it.
    Widget* Find(std::string_view path) const;

    /// Whether the widget is shown, takes input, and lies under no modal screen.
    bool Accepts(Widget& widget) const;
    bool HidesWorld() const;

    /// Queues an event for the start of the next frame. It is dropped then unless the widget accepts input, since a
    /// press may have begun before a popup or the input mask came up.
    void Post(Widget& widget, ViewEvent event) { events.emplace_back(widget, std::move(event)); }
    void DeliverEvents();

    /// The height, in layout units, that a banner takes from the bottom of every view.
    float BottomInset() const { return bottomInset; }
    void SetBottomInset(float units) { bottomInset = units; }

private:
    friend class Screen;

    void Raise(Screen& screen);

    std::vector<Ref<Screen>> stack;
    std::vector<std::pair<Ref<Widget>, ViewEvent>> events;
    float bottomInset = 0;
};

Canvas& Ui();

} // namespace ribbon
