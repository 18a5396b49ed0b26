/*
 * Maintains the widget tree and decides which widgets run. Changes that the view should notice
 * raise the revision, while waking, running and retiring spread from a widget to its children. A
 * list's cell enters through AdoptCell and leaves through DropCell, which puts off its
 * destruction.
 */
#include "engine/ui/Widget.h"

#include "engine/tasks/Scheduler.h"
#include "engine/ui/Screen.h"

namespace ribbon {

Widget::Widget(Widget& parent, std::string name) : name(std::move(name)), parent(&parent) {
    parent.children.push_back(this);
}

Widget::~Widget() {
    // Children that outlive this widget must not reach back into its list from their own
    // destructors.
    for (Widget* child : children) child->parent = nullptr;
    if (parent) std::erase(parent->children, this);
}

Screen& Widget::GetScreen() {
    // For a root that is no Screen, such as a dropped cell, the cast throws std::bad_cast.
    return parent ? parent->GetScreen() : dynamic_cast<Screen&>(*this);
}

std::string Widget::Path() const {
    if (!parent) return name;
    return parent->Path() + (index < 0 ? "/" + name : "[" + std::to_string(index) + "]");
}

void Widget::SetActive(bool value) {
    // OnShown runs while the widget still counts as hidden. Activating an active widget skips it,
    // so a screen already shown is not raised again.
    if (value && !active) OnShown();
    Change(active, value);
    Refresh();
}

void Widget::Set(std::string_view property, Value value) {
    const auto found = properties.find(property);
    if (found != properties.end() && found->second == value) return;
    properties.insert_or_assign(std::string(property), std::move(value));
    Touch();
}

void Widget::Complete() {
    WakeTree();
    Refresh();
}

void Widget::AdoptCell(Widget& cell, int cellIndex) {
    cell.index = cellIndex;
    Touch();
    if (awake) cell.Complete();
}

void Widget::DropCell(std::unique_ptr<Widget> cell) {
    cell->SetActive(false);
    cell->RetireTree();
    std::erase(children, cell.get());
    // With its parent cleared, the cell's later destructor leaves this widget's list alone.
    cell->parent = nullptr;
    Touch();
    // The cell's own button may be what asked for this.
    Tasks().DeleteLater(std::move(cell));
}

// These walk by index because a callback may add cells.

void Widget::WakeTree() {
    for (size_t i = 0; i < children.size(); ++i) children[i]->WakeTree();
    Wake();
}

void Widget::Refresh() {
    const bool wanted = awake && active && (!parent || parent->IsRunning());
    if (wanted == IsRunning()) return;
    // The widget's own state must change before the walk, because the children test their parent's
    // IsRunning. If it did not change, the return above spares the whole subtree.
    SetRunning(wanted);
    for (size_t i = 0; i < children.size(); ++i) children[i]->Refresh();
}

void Widget::RetireTree() {
    for (size_t i = 0; i < children.size(); ++i) children[i]->RetireTree();
    Retire();
}

Motion FadeTo(Widget& widget, float alpha, float seconds, Ease ease) {
    return Toward(widget, &Widget::Alpha, &Widget::SetAlpha, alpha, seconds, ease);
}

Motion ScaleTo(Widget& widget, float scale, float seconds, Ease ease) {
    return Toward(widget, &Widget::Scale, &Widget::SetScale, scale, seconds, ease);
}

Motion MoveTo(Widget& widget, Vec2 offset, float seconds, Ease ease) {
    return Toward(widget, &Widget::Offset, &Widget::SetOffset, offset, seconds, ease);
}

} // namespace ribbon
