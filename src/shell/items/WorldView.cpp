/*
 * Shows what a viewport's camera sees as a textured rectangle in the Qt Quick scene. Each frame of
 * the window marks the item for repainting, so that updatePaintNode draws the world anew into the
 * node's render target. Node and target are reused until the size in pixels changes or nothing can
 * be shown.
 */
#include "shell/items/WorldView.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>

#include "engine/ui/Viewport.h"
#include "render/RenderTarget.h"
#include "shell/views/ViewEngine.h"

namespace ribbon::shell {
namespace {

class TargetNode : public QSGSimpleTextureNode {
public:
    TargetNode(QQuickWindow& window, QSize pixels) : target(pixels.width(), pixels.height()) {
        using QNativeInterface::QSGOpenGLTexture;
        setTexture(QSGOpenGLTexture::fromNative(target.TextureId(), &window, pixels, QQuickWindow::TextureHasAlphaChannel));
        setOwnsTexture(true);
        setFiltering(QSGTexture::Linear);
        setTextureCoordinatesTransform(MirrorVertically);
    }

    render::RenderTarget target;
};

} // namespace

WorldView::WorldView(QQuickItem* parent) : WidgetItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        disconnect(everyFrame);
        if (window) everyFrame = connect(window, &QQuickWindow::afterAnimating, this, &QQuickItem::update);
    });
}

bool WorldView::CanBeSeen() const {
    // opacity() is an item's own value, so a parent faded to 0 has to be looked for; isVisible()
    // already counts the ancestors.
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->opacity() == 0) return false;
    }
    return isVisible();
}

QSGNode* WorldView::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    ViewEngine& engine = ViewEngine::Of(*this);
    const auto* viewport = dynamic_cast<const Viewport*>(GetWidget());
    const Camera* camera = viewport && CanBeSeen() ? viewport->GetCamera() : nullptr;
    const QSize pixels = (size() * engine.GetDisplay().PixelScale()).toSize();

    // Owned here, so that the old node is deleted when nothing is to be shown or a new size
    // replaces it.
    std::unique_ptr<TargetNode> node(static_cast<TargetNode*>(old));
    if (!camera || pixels.isEmpty()) return nullptr;
    const render::FramebufferScope scope;
    if (!node || node->texture()->textureSize() != pixels) node = std::make_unique<TargetNode>(*window(), pixels);
    engine.World().Draw(*camera, node->target);
    node->setRect(boundingRect());
    // The texture object stays the same while its content changes, which Qt cannot notice by
    // itself.
    node->markDirty(QSGNode::DirtyMaterial);
    return node.release();
}

} // namespace ribbon::shell
