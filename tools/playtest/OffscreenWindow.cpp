/*
 * Runs the game's Qt Quick scene without a display: the presenter advances the views, posted
 * events are sent by hand, and touches and keys go straight to the window as Qt events. Drawing is
 * a separate path, which starts OpenGL at its first use and renders into a framebuffer that stills
 * are read from.
 */
#include "playtest/OffscreenWindow.h"

#include <QGuiApplication>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickGraphicsDevice>
#include <QQuickRenderTarget>

namespace ribbon::playtest {

using shell::ImageLibrary;

OffscreenWindow::OffscreenWindow(QSize pixels, const std::string& contentFolder)
    : control(std::make_unique<QQuickRenderControl>()), window(std::make_unique<QQuickWindow>(control.get())) {
    window->resize(pixels);
    window->contentItem()->setSize(pixels);
    // No display activates this window, so the content item takes the focus by hand; a field
    // focused inside it can then be the active focus item that Type looks for.
    window->contentItem()->setFocus(true);
    presenter = std::make_unique<shell::Presenter>(*window, contentFolder);
    presenter->Views().World().alwaysAntialias = true;
}

OffscreenWindow::~OffscreenWindow() {
    presenter->Clear();
    // The scene graph frees its OpenGL resources in invalidate, which needs their context current.
    // The framebuffer goes last, while the context, a member, still lives.
    if (framebuffer) context.makeCurrent(&surface);
    control->invalidate();
    presenter.reset();
    window.reset();
    control.reset();
    framebuffer.reset();
}

void OffscreenWindow::RunFrame(double seconds) {
    presenter->RunFrame(seconds);
    Settle();
}

void OffscreenWindow::Settle() {
    QCoreApplication::sendPostedEvents();
    // Qt holds back deferred deletions posted at the current loop level unless they are asked for
    // by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    control->polishItems();
}

void OffscreenWindow::StartGraphics() {
    // The framebuffer doubles as the mark that graphics have started, and keeps the window's size
    // of that moment.
    if (framebuffer) return;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) throw std::runtime_error("OpenGL ES 3 cannot be started");
    framebuffer = std::make_unique<QOpenGLFramebufferObject>(Size());
    window->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&context));
    if (!control->initialize()) throw std::runtime_error("Qt Quick cannot draw with this OpenGL");
    window->setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(framebuffer->texture(), Size()));
}

void OffscreenWindow::Draw() {
    StartGraphics();
    Settle();
    control->beginFrame();
    control->sync();
    control->render();
    control->endFrame();
    context.makeCurrent(&surface);
    context.functions()->glFinish();
}

QImage OffscreenWindow::Grab() {
    // A still has all its pictures.
    ImageLibrary& images = presenter->Views().Images();
    const int share = std::exchange(images.picturesPerFrame, 0);
    Draw();
    images.picturesPerFrame = share;
    QImage image = framebuffer->toImage();
    // Relabels the pixels without changing them, so that alpha plays no part in the conversion to
    // RGB.
    image.reinterpretAsFormat(QImage::Format_RGBX8888);
    return image.convertToFormat(QImage::Format_RGB888);
}

// Stamps are in milliseconds plus one: 0 s gives 1, 1.25 s gives 1251.
void OffscreenWindow::SendFinger(QEvent::Type type, QPointF at, double seconds) {
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, at, changed, held, Qt::NoModifier);
    // To Qt a stamp of zero means none.
    event.setTimestamp(1 + qRound64(seconds * 1000));
    QCoreApplication::sendEvent(window.get(), &event);
}

// True means that the keys were sent, not that the field accepted them.
bool OffscreenWindow::Type(const QString& text) {
    QQuickItem* field = window->activeFocusItem();
    if (!field || !field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)) return false;
    for (const char32_t letter : text.toUcs4()) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, letter == '\b' ? Qt::Key_Backspace : 0, Qt::NoModifier, QString::fromUcs4(&letter, 1));
            QCoreApplication::sendEvent(window.get(), &key);
        }
    }
    return true;
}

} // namespace ribbon::playtest
