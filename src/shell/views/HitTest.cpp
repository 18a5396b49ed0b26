/*
 * Finds the topmost item that takes a touch by walking the item tree front to back, and decides
 * whether the game gets that touch too.
 */
#include "shell/views/HitTest.h"

#include <QQuickItem>

namespace ribbon::shell {

QQuickItem* ItemTouchedAt(QQuickItem& root, QPointF point) {
    if (!root.isVisible() || !root.isEnabled()) return nullptr;
    const bool takesTouches = root.acceptedMouseButtons() & Qt::LeftButton;
    const bool inside = (takesTouches || root.clip()) && root.contains(root.mapFromScene(point));
    if (root.clip() && !inside) return nullptr;

    QList<QQuickItem*> children = root.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    // A mouse area has an `enabled` of its own, which hides the item's.
    const bool hit = takesTouches && inside && root.property("enabled").toBool();
    // With children at z -1, 0 and 2, the one at 2 is tried first; if the item itself is hit, the
    // search ends before -1, which lies beneath it.
    for (auto child = children.rbegin(); child != children.rend() && !(hit && (*child)->z() < 0); ++child) {
        if (QQuickItem* found = ItemTouchedAt(**child, point)) return found;
    }
    return hit ? &root : nullptr;
}

bool PassesToGame(const QQuickItem* touched) {
    return !touched || touched->property("steers").toBool();
}

} // namespace ribbon::shell
