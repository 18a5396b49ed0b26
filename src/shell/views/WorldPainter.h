#pragma once

#include <QColor>
#include <QImage>
#include <memory>
#include <optional>

namespace ribbon {
class Camera;
}

namespace ribbon::render {
class Renderer;
class RenderTarget;
} // namespace ribbon::render

namespace ribbon::shell {

/// Lets the 3D renderer work in Qt's OpenGL context, and leaves that context as Qt expects to find it.
class WorldPainter {
public:
    WorldPainter();
    ~WorldPainter();

    /// Into an area of the framebuffer that Qt has bound, before Qt draws the views, filling only the part of it that
    /// they leave in sight. Both count rows from the top.
    void DrawUnderViews(const Camera& camera, QRect pixels, QRect seen);
    /// The one colour that `DrawUnderViews` leaves all over its area beyond the part that is seen, when it leaves one:
    /// the camera's solid background, unless the world is smoothed elsewhere and only its seen part copied in.
    std::optional<QColor> ColorAround(const Camera& camera) const;
    void Draw(const Camera& camera, render::RenderTarget& target);
    /// Null when the picture studio has no such subject, or before there is a context.
    QImage TakePicture(const std::string& subject, QSize pixels);

    /// Lets go of all that the context holds, before it goes.
    void Release();

    /// Smooths edges even in software rendering, where that is too slow for play but right for a still.
    bool alwaysAntialias = false;
    /// Copies a world that stands still from a picture of its last frame; off, it is drawn every frame.
    bool keepStills = true;
    /// Whether the last frame of the world was such a copy.
    bool LastWasCopied() const;

private:
    render::Renderer& GetRenderer();

    std::unique_ptr<render::Renderer> renderer;
};

} // namespace ribbon::shell
