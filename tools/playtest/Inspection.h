#pragma once

#include <QRectF>
#include <optional>
#include <string>
#include <vector>

namespace ribbon {
class Widget;
}

/// What a player could tell about the running game's widgets by looking at their views. Places are in pixels.
namespace ribbon::playtest {

/// Whether the widget is active and its view has a visible item for it. It may lie under another screen.
bool IsShown(const Widget& widget);
/// From the bottom screen to the top one, and in each in the order of its members.
std::vector<Widget*> ShownWidgets();
QRectF RectOf(const Widget& widget);

/// Whether a touch could reach the widget, after scrolling to it if need be.
bool CanReach(Widget& widget);
/// The same, and the widget or something in it would take that touch.
bool IsTappable(Widget& widget);
/// Whether the widget at that path is shown and, for a button, a touch could reach it.
bool IsReady(const std::string& path);
/// Scrolls the widget into view and gives the point at which to touch it; nothing when it is hidden or covered.
std::optional<QPointF> Reach(Widget& widget);

void WarnOfWidgetsWithoutItems();

} // namespace ribbon::playtest
