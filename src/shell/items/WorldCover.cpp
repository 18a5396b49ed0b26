#include "shell/items/WorldCover.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

#include <vector>

namespace ribbon::shell {
namespace {

/// Every cover that exists, in whichever window: few, and looked through once a frame.
std::vector<WorldCover*>& Covers() {
    static std::vector<WorldCover*> covers;
    return covers;
}

} // namespace

WorldCover::WorldCover(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &WorldCover::colorChanged, this, &QQuickItem::update);
    Covers().push_back(this);
}

WorldCover::~WorldCover() {
    std::erase(Covers(), this);
}

std::optional<QRectF> WorldCover::Hidden() const {
    if (!isVisible() || color.alpha() != 255) return std::nullopt;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        // Turned or scaled, its rectangle on the screen is not that of its corners.
        if (item->opacity() < 1 || item->rotation() != 0) return std::nullopt;
    }
    const QRectF units = mapRectToScene(boundingRect());
    const qreal scale = window()->effectiveDevicePixelRatio();
    return QRectF(units.topLeft() * scale, units.size() * scale);
}

QRect WorldCover::SeenPart(const QQuickWindow& window, QRect area) {
    // Pixels that a cover only partly reaches are still drawn.
    int top = area.top();
    int bottom = area.bottom() + 1;
    for (const WorldCover* cover : Covers()) {
        if (cover->window() != &window) continue;
        const std::optional<QRectF> hidden = cover->Hidden();
        if (!hidden || hidden->left() > area.left() || hidden->right() < area.right() + 1) continue;
        if (hidden->top() <= top) top = std::max(top, static_cast<int>(std::floor(hidden->bottom())));
        if (hidden->bottom() >= bottom) bottom = std::min(bottom, static_cast<int>(std::ceil(hidden->top())));
    }
    return QRect(area.left(), top, area.width(), std::max(0, bottom - top));
}

void WorldCover::ArrangeOver(const QQuickWindow& window, QRect area, std::optional<QColor> cleared) {
    const QRect seen = SeenPart(window, area);
    const qreal scale = window.effectiveDevicePixelRatio();
    for (WorldCover* cover : Covers()) {
        if (cover->window() != &window) continue;
        std::optional<QRectF> painted;
        // Where the world is drawn at all, rows outside its seen part hold its clear already; rows that it reaches
        // only in part are drawn by it, and painted over as before.
        if (cleared && !seen.isEmpty() && cleared->rgba() == cover->color.rgba() && cover->Hidden()) {
            const QRectF rows(area.left() / scale, seen.top() / scale, area.width() / scale, seen.height() / scale);
            painted = cover->boundingRect().intersected(cover->mapRectFromScene(rows));
        }
        if (painted == cover->painted) continue;
        cover->painted = painted;
        cover->update();
    }
}

void WorldCover::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    update();
}

QSGNode* WorldCover::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<QSGRectangleNode*>(old);
    if (!node) node = window()->createRectangleNode();
    node->setRect(painted.value_or(boundingRect()));
    node->setColor(color);
    return node;
}

} // namespace ribbon::shell
