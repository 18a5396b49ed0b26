/*
 * Keeps the stack of screens sorted by layer, bottom to top, and hands the views' events to their
 * widgets. Find searches from the top down, so the uppermost match wins. An entry can be empty, so
 * readers test it before use, and Raise sweeps such entries out.
 */
#include "engine/ui/Canvas.h"

namespace ribbon {
namespace {

Widget* FindBelow(Widget& widget, std::string_view path) {
    const std::string own = widget.Path();
    if (own == path) return &widget;
    // A shared prefix is no proof of a match: "UIEndGame/item" also begins "UIEndGame/itemUI". A
    // branch that finds nothing therefore returns null, and the search goes on with its siblings.
    if (!path.starts_with(own)) return nullptr;
    for (Widget* child : widget.Children()) {
        if (Widget* found = FindBelow(*child, path)) return found;
    }
    return nullptr;
}

} // namespace

std::vector<Screen*> Canvas::Screens() const {
    std::vector<Screen*> screens;
    for (const Ref<Screen>& screen : stack) {
        if (screen) screens.push_back(screen.Get());
    }
    return screens;
}

Widget* Canvas::Find(std::string_view path) const {
    for (auto screen = stack.rbegin(); screen != stack.rend(); ++screen) {
        if (Widget* found = *screen ? FindBelow(**screen, path) : nullptr) return found;
    }
    return nullptr;
}

bool Canvas::Accepts(Widget& widget) const {
    for (const Widget* link = &widget; link; link = link->Parent()) {
        if (!link->IsActive() || !link->IsInteractable()) return false;
    }
    const Screen* own = &widget.GetScreen();
    for (auto above = stack.rbegin(); above != stack.rend() && above->Get() != own; ++above) {
        if (*above && (*above)->IsActive() && (*above)->GetCover() != Cover::None) return false;
    }
    return true;
}

bool Canvas::HidesWorld() const {
    return std::ranges::any_of(stack, [](const Ref<Screen>& screen) {
        return screen && screen->HidesAllBeneath();
    });
}

void Canvas::DeliverEvents() {
    // The queue is emptied before delivery, so an event that a handler posts waits for the next
    // call and cannot upset this loop.
    for (const auto& [widget, event] : std::exchange(events, {})) {
        // The end of a drag always arrives, or whatever was being dragged would stay held.
        if (widget && (event.kind == ViewEvent::Kind::DragEnd || Accepts(*widget))) widget->Receive(event);
    }
}

void Canvas::Raise(Screen& screen) {
    // Empty entries must go first, since the search below dereferences what is left. In layers 0,
    // 10, 10, 20, a raised 10 lands just before the 20.
    std::erase_if(stack, [&](const Ref<Screen>& other) { return !other || other.Get() == &screen; });
    const auto above = std::ranges::find_if(stack, [&](const auto& other) { return other->Layer() > screen.Layer(); });
    stack.emplace(above, screen);
}

} // namespace ribbon
