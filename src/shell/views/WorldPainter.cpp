/*
 * Draws the world and pictures of its models with one renderer, made at first use, amid Qt's own
 * OpenGL drawing. The drawing methods get it through GetRenderer, which brings its settings up to
 * date, and then call RestoreQtState, since Qt relies on OpenGL state that the renderer changes.
 */
#include "shell/views/WorldPainter.h"

#include <QOpenGLContext>
#include <QQuickOpenGLUtils>

#include "engine/graphics/Camera.h"
#include "render/Driver.h"
#include "render/Renderer.h"

namespace ribbon::shell {
namespace {

/// Qt's own reset also unbinds the framebuffer, which may be the one that Qt is drawing into.
void RestoreQtState() {
    const render::FramebufferScope scope;
    QQuickOpenGLUtils::resetOpenGLState();
}

} // namespace

WorldPainter::WorldPainter() = default;
WorldPainter::~WorldPainter() = default;

render::Renderer& WorldPainter::GetRenderer() {
    if (!renderer) renderer = std::make_unique<render::Renderer>();
    renderer->antialiasing = alwaysAntialias || !render::Driver::IsSoftware();
    renderer->keepStills = keepStills;
    return *renderer;
}

// False too before the first drawing and after Release.
bool WorldPainter::LastWasCopied() const {
    return renderer && renderer->LastStatistics().copied;
}

void WorldPainter::DrawUnderViews(const Camera& camera, QRect pixels, QRect seen) {
    if (!seen.isEmpty()) {
        // With pixels 1000 high from 0 and seen 300 high from 100, the bottoms are 999 and 399, so
        // the part starts at row 600.
        const render::Area area{pixels.x(), pixels.y(), pixels.width(), pixels.height()};
        // The renderer counts rows from the bottom.
        const render::Area part{seen.x(), area.y + pixels.bottom() - seen.bottom(), seen.width(), seen.height()};
        GetRenderer().Draw(camera, area, part);
        RestoreQtState();
    }
}

std::optional<QColor> WorldPainter::ColorAround(const Camera& camera) const {
    // Before the first frame it is not yet known whether it will be smoothed.
    if (!renderer || alwaysAntialias || renderer->antialiasing) return std::nullopt;
    if (camera.background != Camera::Background::Solid) return std::nullopt;
    const Color& color = camera.backgroundColor;
    // Premultiplied by alpha: red 1 at alpha 0.5 becomes 0.5.
    return QColor::fromRgbF(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

void WorldPainter::Draw(const Camera& camera, render::RenderTarget& target) {
    GetRenderer().Draw(camera, target);
    RestoreQtState();
}

QImage WorldPainter::TakePicture(const std::string& subject, QSize pixels) {
    // Checked first, as making the renderer needs a context too.
    if (!QOpenGLContext::currentContext()) return {};
    const std::optional<Texture> picture = GetRenderer().TakePicture(subject, pixels.width(), pixels.height());
    RestoreQtState();
    if (!picture) return {};
    // This QImage only borrows the pixels of `picture`, which end with this function; the
    // conversion makes the copy that is returned.
    return QImage(picture->pixels.data(), picture->width, picture->height, QImage::Format_RGBA8888)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void WorldPainter::Release() {
    // The next drawing makes a new renderer; until then ColorAround has no answer.
    renderer.reset();
}

} // namespace ribbon::shell
