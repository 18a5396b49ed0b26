#include "shell/items/GlyphCache.h"

#include <fmt/format.h>

#include <QPainter>
#include <QPainterPath>

namespace ribbon::shell {
namespace {

GlyphCache::Glyph Draw(const QRawFont& font, quint32 index, const GlyphCache::Style& style) {
    QPainterPath path = QTransform::fromScale(style.scale, style.scale).map(font.pathForGlyph(index));
    if (path.isEmpty()) return {};
    path.setFillRule(Qt::WindingFill);
    const qreal outline = style.outline * style.scale;
    const qreal shadow = style.shadow * style.scale;
    const qreal margin = outline + 1;
    const QRect box = path.boundingRect().adjusted(-margin, -margin, margin, margin + shadow).toAlignedRect();

    const auto picture = [&](const auto& paint) {
        QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-box.topLeft());
        paint(painter);
        painter.end();
        // A picture that has been painted on keeps its painter's engine, with the stroker's buffers, for as long as
        // it lives: several times its own size for a small glyph. A copy has none.
        return image.copy();
    };
    const auto paintOutline = [&](QPainter& painter) {
        const QColor ink = QColor::fromRgba(style.outlineColor);
        painter.setBrush(ink);
        painter.setPen(outline > 0 ? QPen(ink, 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : Qt::NoPen);
        if (outline > 0) painter.drawPath(path);
        if (shadow > 0) painter.drawPath(path.translated(0, shadow));
    };
    const auto paintFace = [&](QPainter& painter) {
        QLinearGradient gradient(0, -font.capHeight() * style.scale, 0, 0);
        gradient.setStops({{0.2, QColor::fromRgba(style.top)}, {0.95, QColor::fromRgba(style.bottom)}});
        painter.fillPath(path, gradient);
    };
    return {picture(paintOutline), picture(paintFace), box.topLeft()};
}

} // namespace

GlyphCache::Glyph GlyphCache::Get(const QRawFont& font, quint32 index, const Style& style) {
    const std::string look = fmt::format("{} {} {} {} {} {} {} {}", index, font.pixelSize(), style.scale, style.outline,
                                         style.shadow, style.top, style.bottom, style.outlineColor);
    const QString key = font.familyName() + font.styleName() + QString::fromStdString(look);
    if (const Glyph* known = glyphs.object(key)) return *known;
    Glyph glyph = Draw(font, index, style);
    glyphs.insert(key, new Glyph(glyph), 2 * glyph.face.sizeInBytes() + 1);
    return glyph;
}

} // namespace ribbon::shell
