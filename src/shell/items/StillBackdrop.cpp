#include "shell/items/StillBackdrop.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRenderNode>

#include <optional>
#include <vector>

#include "render/RenderTarget.h"

namespace ribbon::shell {
namespace {

/// Every backdrop that exists: few, and looked through once a frame.
std::vector<StillBackdrop*>& Backdrops() {
    static std::vector<StillBackdrop*> backdrops;
    return backdrops;
}

/// Copies the window as it stands when drawing reaches it, and later draws that copy over the whole window.
class BackdropNode : public QSGRenderNode {
public:
    explicit BackdropNode(std::shared_ptr<StillBackdrop::Shared> shared) : shared(std::move(shared)) {}

    void render(const RenderState* /*state*/) override {
        QOpenGLContext::currentContext()->functions()->glDisable(GL_SCISSOR_TEST);
        // A copy of a window of another size is of no use: from the next frame all is drawn, and then copied anew.
        if (picture && (picture->Width() != pixels.width() || picture->Height() != pixels.height())) {
            picture.reset();
            shared->taken = false;
        }
        if (shared->standingIn) {
            if (picture) picture->CopyToBound(0, 0);
            return;
        }
        if (!held || picture || pixels.isEmpty() || Multisampled()) return;
        picture.emplace(pixels.width(), pixels.height(), 1, render::RenderTarget::Depth::None);
        picture->CopyFromBound(0, 0);
        shared->taken = true;
    }

    /// A copy cannot be drawn back into a framebuffer of several samples a pixel, so none is made of one.
    static bool Multisampled() {
        GLint samples = 0;
        QOpenGLContext::currentContext()->functions()->glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
        return samples > 0;
    }

    StateFlags changedStates() const override { return ScissorState; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return area; }

    std::shared_ptr<StillBackdrop::Shared> shared;
    std::optional<render::RenderTarget> picture;
    QRectF area;
    QSize pixels; ///< of the window
    unsigned generation = 0;
    bool held = false;
};

} // namespace

StillBackdrop::StillBackdrop(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    Backdrops().push_back(this);
}

StillBackdrop::~StillBackdrop() {
    std::erase(Backdrops(), this);
}

void StillBackdrop::SetHeld(bool value) {
    if (held == value) return;
    held = value;
    if (!held) Forget();
    update();
    emit heldChanged();
}

void StillBackdrop::Forget() {
    ++generation;
    shared->taken = false;
    update();
}

StillBackdrop* StillBackdrop::Ready(const QQuickItem& view) {
    for (StillBackdrop* backdrop : Backdrops()) {
        if (backdrop->held && backdrop->shared->taken && backdrop->isVisible() && view.isAncestorOf(backdrop)) {
            return backdrop;
        }
    }
    return nullptr;
}

void StillBackdrop::StandIn(const StillBackdrop* chosen) {
    for (StillBackdrop* backdrop : Backdrops()) {
        const bool standingIn = backdrop == chosen;
        if (std::exchange(backdrop->shared->standingIn, standingIn) == standingIn) continue;
        backdrop->update();
        emit backdrop->standingInChanged();
    }
}

void StillBackdrop::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    Forget();
}

QSGNode* StillBackdrop::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<BackdropNode*>(old);
    if (!node) node = new BackdropNode(shared);
    // While it stands in, the presenter has left undrawn what lies beneath for this frame: the copy must stay for it.
    if ((node->generation != generation || !held) && !shared->standingIn) node->picture.reset();
    node->generation = generation;
    node->held = held;
    node->area = boundingRect();
    node->pixels = window()->size() * window()->effectiveDevicePixelRatio();
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

} // namespace ribbon::shell
