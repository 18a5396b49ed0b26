#pragma once

#include <QObject>
#include <QRectF>

#include "engine/math/Math.h"

namespace ribbon::shell {

/// Where the game lies in its window and how large a layout unit is there; the singleton `Display` in QML. Views are
/// at least 1080 x 1920 units and grow one way to fill the window. One wider than 3:4 keeps bars at its sides.
class Display : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal pixelScale READ PixelScale NOTIFY scaleChanged)
    Q_PROPERTY(qreal topInset MEMBER topInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal bottomInset MEMBER bottomInset NOTIFY insetsChanged)

public:
    /// `window` is in the window's own points, each of which is `pixelRatio` pixels wide.
    void Resize(QSize window, qreal pixelRatio);
    void SetInsets(qreal top, qreal bottom);

    /// The game's part of the window, in points.
    QRect Area() const { return area; }
    QRect AreaInPixels() const { return {area.topLeft() * ratio, area.size() * ratio}; }
    /// Points a unit.
    qreal Scale() const { return scale; }
    qreal PixelScale() const { return scale * ratio; }
    /// Pixels a unit at which to draw fine detail. On a coarse screen that is double, which keeps it sharp wherever it
    /// falls between pixels.
    qreal FineScale() const { return PixelScale() < 0.8 ? 2 * PixelScale() : PixelScale(); }
    /// A point of the window as the game counts it: pixels from the top left of its area.
    Vec2 ToPixels(QPointF point) const;

signals:
    void scaleChanged();
    void insetsChanged();

private:
    QRect area;
    qreal scale = 1;
    qreal ratio = 1;
    qreal topInset = 0; ///< units
    qreal bottomInset = 0;
};

} // namespace ribbon::shell
