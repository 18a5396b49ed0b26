#pragma once

#include <QQuickItem>

namespace ribbon::shell {

/// An image of the library, fitted into the item or cropped to fill it. Unlike Qt's own Image it is made only when it
/// is drawn, at the size that the layout has settled on, so hidden pictures and runs that draw nothing cost nothing.
class Picture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(bool crop MEMBER crop NOTIFY lookChanged)
    Q_PROPERTY(qreal detail MEMBER detail NOTIFY lookChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    /// Has the image made and cached at the size that it will be shown at, before it is shown: for a view that is
    /// hidden under another, such as the one that a loading screen covers.
    void Prepare();

signals:
    void sourceChanged();
    void lookChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override;

    QSize WantedPixels() const;
    Qt::AspectRatioMode Mode() const;

    QString source;
    bool crop = false;
    qreal detail = 1; ///< pixels drawn for each pixel shown
};

} // namespace ribbon::shell
