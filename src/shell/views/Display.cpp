/*
 * Fits the game's area into the window, centred and at most 3:4 wide, and keeps the offset and
 * pixel ratio that ToPixels relies on.
 */
#include "shell/views/Display.h"

namespace ribbon::shell {
namespace {

constexpr QSizeF kLayout(1080, 1920);
constexpr qreal kWidestAspect = 3.0 / 4;

} // namespace

void Display::Resize(QSize window, qreal pixelRatio) {
    const qreal before = PixelScale();
    window = window.expandedTo({1, 1});
    const int width = std::min(window.width(), qRound(window.height() * kWidestAspect));
    area = QRect((window.width() - width) / 2, 0, width, window.height());
    // A 1920 x 1080 window gives an area 810 wide at x = 555 and a scale of min(0.75, 0.5625) =
    // 0.5625.
    scale = std::min(area.width() / kLayout.width(), area.height() / kLayout.height());
    ratio = pixelRatio;
    if (PixelScale() != before) emit scaleChanged();
}

void Display::SetInsets(qreal top, qreal bottom) {
    if (top == topInset && bottom == bottomInset) return;
    topInset = top;
    bottomInset = bottom;
    emit insetsChanged();
}

Vec2 Display::ToPixels(QPointF point) const {
    const QPointF pixels = (point - area.topLeft()) * ratio;
    return {pixels.x(), pixels.y()};
}

} // namespace ribbon::shell
