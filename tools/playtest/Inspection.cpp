/*
 * Answers questions about widgets from the Qt items that show them: whether one is visible, where
 * it lies and what a touch on its centre would hit. BestTouch and Reach go through a widget's
 * visible items, scroll the lists around each one and let TouchCentre judge the result. BestTouch
 * puts the lists back, while Reach leaves them scrolled so that the point it returns stays valid.
 * Scene coordinates are used throughout.
 */
#include "playtest/Inspection.h"

#include <QQuickWindow>

#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "shell/items/WidgetItem.h"
#include "shell/views/HitTest.h"
#include "shell/views/ScreenView.h"

namespace ribbon::playtest {
namespace {

using shell::WidgetItem;

std::vector<WidgetItem*> VisibleItems(const Widget& widget) {
    // An item may still be visible while its widget is inactive, so the widget's own state is
    // asked first.
    if (!widget.IsActiveInHierarchy()) return {};
    std::vector<WidgetItem*> items = WidgetItem::Showing(widget);
    std::erase_if(items, [](const WidgetItem* item) { return !item->isVisible(); });
    return items;
}

QPointF CentreOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

/// Scrolls every list around an item as far as it takes to show the item, and back again unless told to stay.
class Scroll {
public:
    // Works from the innermost list outwards. The item's place is measured anew for each list,
    // after the inner ones have moved it.
    explicit Scroll(const QQuickItem& item) {
        for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
            if (!list->inherits("QQuickFlickable")) continue;
            lists.push_back(list);
            const QRectF place = item.mapRectToItem(list, item.boundingRect());
            Along(*list, "contentX", "contentWidth", place.left(), place.right(), list->width());
            Along(*list, "contentY", "contentHeight", place.top(), place.bottom(), list->height());
        }
    }
    Scroll(const Scroll&) = delete;

    ~Scroll() {
        // Each list has at most one entry for each axis, so the order of restoring does not
        // matter.
        for (const auto& [list, axis, position] : before) list->setProperty(axis, position);
    }

    void Stay() {
        // With nothing left to restore, the destructor leaves the lists where they are.
        before.clear();
        // A touch on a list that is still moving would only stop it.
        for (QQuickItem* list : lists) QMetaObject::invokeMethod(list, "cancelFlick");
    }

private:
    void Along(QQuickItem& list, const char* axis, const char* extent, qreal from, qreal to, qreal room) {
        const qreal furthest = list.property(extent).toReal() - room;
        // Nothing moves when the item is wholly in view on this axis, or when the content is no
        // larger than the list.
        if ((from >= 0 && to <= room) || furthest <= 0) return;
        const qreal position = list.property(axis).toReal();
        before.emplace_back(&list, axis, position);
        // Centres the item as far as the content allows. With room 400, content 1000 and an item
        // from 500 to 600 at position 0, the new position is 0 + (500 + 600 - 400) / 2 = 350,
        // which puts the item at 150 to 250. The limit here is 600.
        list.setProperty(axis, std::clamp(position + (from + to - room) / 2, 0.0, furthest));
    }

    std::vector<QQuickItem*> lists;
    std::vector<std::tuple<QQuickItem*, const char*, qreal>> before;
};

/// The widget of the nearest bound item around one that takes touches.
Widget* OwnerOf(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        // The climb ends at a view, which stands for its whole screen.
        if (const auto* view = dynamic_cast<shell::ScreenView*>(item)) return view->GetScreen();
        const auto* bridge = qobject_cast<WidgetItem*>(item);
        if (bridge && bridge->GetWidget()) return bridge->GetWidget();
    }
    return nullptr;
}

// Ordered from worst to best, since BestTouch compares the values with std::max.
enum class Touch { Blocked, Reaches, Taken };

Touch TouchCentre(Widget& widget, WidgetItem& item) {
    const QPointF centre = CentreOf(item);
    // A centre outside the window cannot be touched, even after scrolling.
    if (!Ui().Accepts(widget) || !QRectF(QPointF(), item.window()->size()).contains(centre)) return Touch::Blocked;
    QQuickItem* touched = shell::ItemTouchedAt(*item.window()->contentItem(), centre);
    Widget* owner = OwnerOf(touched);
    // isAncestorOf does not count the item itself, so what is touched must lie inside it. A list
    // does not count either, as it takes touches in order to scroll.
    const bool responds = touched && item.isAncestorOf(touched) && !touched->inherits("QQuickFlickable");
    if (responds && owner == &widget) return Touch::Taken;
    // A button has to take the touch itself; being merely uncovered is not enough.
    if (dynamic_cast<Button*>(&widget)) return Touch::Blocked;
    // Something else is as good as the button that it holds, or the one that it lies on.
    if (responds && owner) return Ui().Accepts(*owner) ? Touch::Reaches : Touch::Blocked;
    // Nobody took the touch. That is fine over bare ground or the widget's own screen, but another
    // screen there covers the widget.
    return !owner || &owner->GetScreen() == &widget.GetScreen() ? Touch::Reaches : Touch::Blocked;
}

Touch BestTouch(Widget& widget) {
    Touch best = Touch::Blocked;
    if (!Ui().Accepts(widget)) return best;
    for (WidgetItem* item : VisibleItems(widget)) {
        // Lives for one round of the loop, so the lists are back in place before the next item is
        // tried.
        const Scroll scroll(*item);
        best = std::max(best, TouchCentre(widget, *item));
    }
    return best;
}

void CollectShown(Widget& widget, std::vector<Widget*>& shown) {
    if (!widget.IsActive()) return;
    if (!VisibleItems(widget).empty()) shown.push_back(&widget);
    for (Widget* child : widget.Children()) CollectShown(*child, shown);
}

void Audit(const Widget& widget) {
    if (!widget.IsActive()) return;
    // A group needs no item of its own: hiding it hides the items of all that is in it.
    const bool isGroup = !widget.Children().empty() && !dynamic_cast<const Button*>(&widget);
    // Showing also counts items that are invisible at the moment, so a hidden item raises no
    // warning. After StartHeadless the message goes to Keep, and so into TakeWarnings.
    if (!isGroup && WidgetItem::Showing(widget).empty()) qWarning("%s has no item in its view", widget.Path().c_str());
    for (const Widget* child : widget.Children()) Audit(*child);
}

} // namespace

bool IsShown(const Widget& widget) {
    // A widget with items of its own is judged by them alone; only one without any is shown
    // through its children.
    if (!WidgetItem::Showing(widget).empty()) return !VisibleItems(widget).empty();
    return std::ranges::any_of(widget.Children(), [](const Widget* child) { return IsShown(*child); });
}

std::vector<Widget*> ShownWidgets() {
    std::vector<Widget*> shown;
    for (Screen* screen : Ui().Screens()) CollectShown(*screen, shown);
    return shown;
}

QRectF RectOf(const Widget& widget) {
    const std::vector<WidgetItem*> items = VisibleItems(widget);
    return items.empty() ? QRectF() : items.front()->mapRectToScene(items.front()->boundingRect());
}

bool CanReach(Widget& widget) {
    return BestTouch(widget) != Touch::Blocked;
}

bool IsReady(const std::string& path) {
    Widget* widget = Ui().Find(path);
    return widget && IsShown(*widget) && (!dynamic_cast<Button*>(widget) || CanReach(*widget));
}

bool IsTappable(Widget& widget) {
    return BestTouch(widget) == Touch::Taken;
}

std::optional<QPointF> Reach(Widget& widget) {
    for (WidgetItem* item : VisibleItems(widget)) {
        // When the item is blocked, `continue` destroys this and the lists return before the next
        // item is tried.
        Scroll scroll(*item);
        if (TouchCentre(widget, *item) == Touch::Blocked) continue;
        // Must come before the return, or the destructor would scroll back and the point would
        // miss the item.
        scroll.Stay();
        return CentreOf(*item);
    }
    return std::nullopt;
}

void WarnOfWidgetsWithoutItems() {
    for (const Screen* screen : Ui().Screens()) Audit(*screen);
}

} // namespace ribbon::playtest
