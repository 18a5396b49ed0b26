#pragma once

#include <QColor>
#include <QQuickItem>

#include <optional>

namespace ribbon::shell {

/// A band of solid colour that hides the world behind a view, such as the panel under the garage's showroom. Filling
/// pixels that are then painted over is most of what a frame costs in software rendering, so the world is drawn only
/// where no such band lies over it, and a band is painted only where the world has not already left its colour. So it
/// belongs beneath all else in its view: what was drawn under it would show through there.
class WorldCover : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)

public:
    explicit WorldCover(QQuickItem* parent = nullptr);
    ~WorldCover() override;

    /// The part of an area of a window, in its pixels with the top row first, that no cover in it hides whole. Only a
    /// cover that is shown, opaque, and as wide as the area takes a band off its top or its bottom; the rest stays.
    static QRect SeenPart(const QQuickWindow& window, QRect area);
    /// Before a window's views are drawn: the colour that the world is about to leave in all of an area, pixels
    /// first, wherever it is not drawn, or nothing when it leaves none. A cover of that colour paints only the rows
    /// of it that the world is drawn in.
    static void ArrangeOver(const QQuickWindow& window, QRect area, std::optional<QColor> cleared);

signals:
    void colorChanged();

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override;

    /// In the window's pixels, when it hides all that lies beneath it.
    std::optional<QRectF> Hidden() const;

    QColor color = Qt::black;
    std::optional<QRectF> painted; ///< the part of it that is painted, in its own units, when not all of it
};

} // namespace ribbon::shell
