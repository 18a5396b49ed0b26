#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include "shell/views/Presenter.h"

class QOpenGLFramebufferObject;

namespace ribbon::playtest {

/// The game's window without a display. It takes touches and keys like the real one, and draws only when asked:
/// OpenGL is not even started before that.
class OffscreenWindow {
public:
    OffscreenWindow(QSize pixels, const std::string& contentFolder);
    ~OffscreenWindow();

    void RunFrame(double seconds);
    /// Draws the frame and waits until it is done.
    void Draw();
    QImage Grab();
    /// Makes the OpenGL context current, for pictures that are taken outside a frame.
    void StartGraphics();

    /// Events are stamped with `seconds` of virtual time, from which a flick takes its speed.
    void SendFinger(QEvent::Type type, QPointF at, double seconds);
    /// False when no field has the focus.
    bool Type(const QString& text);

    QSize Size() const { return window->size(); }
    shell::Presenter& GetPresenter() { return *presenter; }

private:
    void Settle();

    QOpenGLContext context;
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
    std::unique_ptr<QQuickRenderControl> control;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<shell::Presenter> presenter;
};

} // namespace ribbon::playtest
