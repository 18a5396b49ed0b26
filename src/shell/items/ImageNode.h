#pragma once

#include <QImage>
#include <QSGSimpleTextureNode>
#include <memory>

class QQuickWindow;

namespace ribbon::shell {

/// An image in Qt's scene graph. Nodes that show the same image share one texture.
class ImageNode : public QSGSimpleTextureNode {
public:
    /// What `updatePaintNode` should return to show `part` of an image, or all of it, over an area of its item.
    static QSGNode* Show(QSGNode* old, QQuickWindow& window, const QImage& image, const QRectF& area,
                         const QRectF& part = {});

private:
    std::shared_ptr<QSGTexture> shared;
};

} // namespace ribbon::shell
