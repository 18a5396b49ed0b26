/*
 * Turns an image into a texture node, creating, reusing or deleting the node as the image
 * requires.
 */
#include "shell/items/ImageNode.h"

#include <QQuickWindow>
#include <map>

namespace ribbon::shell {
namespace {

std::shared_ptr<QSGTexture> TextureOf(QQuickWindow& window, const QImage& image) {
    // Weak entries let a texture go with the last node that holds it; its deleter then removes the
    // key.
    static std::map<qint64, std::weak_ptr<QSGTexture>> textures;
    const qint64 key = image.cacheKey();
    if (auto known = textures[key].lock()) return known;
    const auto release = [key](QSGTexture* texture) {
        textures.erase(key);
        delete texture;
    };
    std::shared_ptr<QSGTexture> made(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas), release);
    textures[key] = made;
    return made;
}

} // namespace

QSGNode* ImageNode::Show(QSGNode* old, QQuickWindow& window, const QImage& image, const QRectF& area,
                         const QRectF& part) {
    if (image.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<ImageNode*>(old) : new ImageNode;
    std::shared_ptr<QSGTexture> texture = TextureOf(window, image);
    // The node points to the new texture before `shared` is replaced, since replacing it may
    // delete the old one.
    node->setTexture(texture.get());
    node->shared = std::move(texture);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(area);
    node->setSourceRect(part.isEmpty() ? image.rect() : part);
    return node;
}

} // namespace ribbon::shell
