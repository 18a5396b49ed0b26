/*
 * Commits Qt Quick to OpenGL ES 3 through process-wide settings, and finds out with a trial
 * context whether the driver grants it.
 */
#include "shell/window/Graphics.h"

#include <QOpenGLContext>
#include <QQuickWindow>

namespace ribbon::shell {

void ChooseGraphics() {
    qputenv("QSG_RENDER_LOOP", "basic");
    qunsetenv("QT_QUICK_BACKEND");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);

    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
}

void RequireGraphics() {
    QOpenGLContext context;
    // A driver may grant a lower version than was asked for, so creating the context is not proof
    // enough.
    if (!context.create() || context.format().majorVersion() < 3) {
        throw std::runtime_error("This game needs OpenGL ES 3, which the graphics driver does not offer.");
    }
}

} // namespace ribbon::shell
