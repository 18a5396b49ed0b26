/*
 * Shows an image of the library, asked for at drawing time. A new source or visibility passes
 * through polish, which checks the name and then requests a frame; changes of look, size or
 * display scale request one directly. Prepare asks with the same size and mode as drawing does, so
 * both want the same picture.
 */
#include "shell/items/Picture.h"

#include <QQmlInfo>

#include "shell/items/ImageNode.h"
#include "shell/views/ViewEngine.h"

namespace ribbon::shell {
namespace {

/// Up to this many units a picture is drawn finer than the screen, like text; a larger one gains little by it.
constexpr qreal kLargestFine = 260;

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void Picture::componentComplete() {
    QQuickItem::componentComplete();
    connect(this, &Picture::sourceChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    connect(this, &Picture::lookChanged, this, &QQuickItem::update);
    connect(&ViewEngine::Of(*this).GetDisplay(), &Display::scaleChanged, this, &QQuickItem::update);
    polish();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

void Picture::updatePolish() {
    // Becoming visible polishes again, so the check is only put off.
    if (!isVisible()) return;
    if (!source.isEmpty() && !ViewEngine::Of(*this).Images().Has(source)) {
        qmlWarning(this) << "there is no picture " << source;
    }
    update();
}

Qt::AspectRatioMode Picture::Mode() const {
    return crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
}

QSize Picture::WantedPixels() const {
    const Display& display = ViewEngine::Of(*this).GetDisplay();
    // With a pixel scale of 2, a fine scale of 3 and detail 1, a 100 by 50 item asks for 300 by
    // 150, while one 400 wide gets 2 pixels a unit.
    const bool fine = detail >= 1 && std::max(width(), height()) <= kLargestFine;
    const qreal scale = std::max(display.PixelScale() * detail, fine ? display.FineScale() : 0);
    return {qCeil(width() * scale), qCeil(height() * scale)};
}

void Picture::Prepare() {
    bool later = false;
    ViewEngine::Of(*this).Images().Get(source, WantedPixels(), Mode(), &later);
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (!isVisible()) return old;
    const auto mode = Mode();
    bool later = false;
    const QImage image = ViewEngine::Of(*this).Images().Get(source, WantedPixels(), mode, &later);
    // Queued, as this can run on the render thread while update belongs to the item's own.
    if (later) {
        // What was shown stays until the new picture is ready.
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        return old;
    }
    const auto centred = [](const QSizeF& inner, const QSizeF& outer) {
        const QSizeF fitted = inner.scaled(outer, Qt::KeepAspectRatio);
        return QRectF(QPointF(outer.width() - fitted.width(), outer.height() - fitted.height()) / 2, fitted);
    };
    // Here the item's shape is fitted into the image to find the part to show: a square item on a
    // 400 by 200 image shows 200 by 200 from (100, 0).
    if (crop) return ImageNode::Show(old, *window(), image, boundingRect(), centred(size(), image.size()));
    return ImageNode::Show(old, *window(), image, centred(image.size(), size()));
}

} // namespace ribbon::shell
