#pragma once

#include <QPointF>

class QQuickItem;

namespace ribbon::shell {

/// The item under `root` that a touch at a point of the window would reach, if any takes it.
QQuickItem* ItemTouchedAt(QQuickItem& root, QPointF point);

/// Whether a touch that reaches this item, or no item at all, also goes to the game as its finger.
bool PassesToGame(const QQuickItem* touched);

} // namespace ribbon::shell
