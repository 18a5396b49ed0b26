#include "shell/items/GlyphCache.h"

#include <fmt/format.h>

#include <QCryptographicHash>
#include <QPainter>
#include <QPainterPath>

#include "shell/views/ImageLibrary.h"

namespace ribbon::shell {
namespace {

/// A glyph's outline and face, as one picture: the outline above, the face below.
QImage Stacked(const GlyphCache::Glyph& glyph) {
    QImage both(glyph.face.width(), 2 * glyph.face.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&both);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, glyph.outline);
    painter.drawImage(0, glyph.face.height(), glyph.face);
    painter.end();
    return both;
}

GlyphCache::Glyph Unstacked(const QImage& both, QPoint corner) {
    const int height = both.height() / 2;
    return {both.copy(0, 0, both.width(), height), both.copy(0, height, both.width(), height), corner};
}

GlyphCache::Glyph Draw(const QRawFont& font, const QPainterPath& path, const QRect& box,
                       const GlyphCache::Style& style) {
    const qreal outline = style.outline * style.scale;
    const qreal shadow = style.shadow * style.scale;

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

    // Finding its place costs little; painting it is what takes the time.
    QPainterPath path = QTransform::fromScale(style.scale, style.scale).map(font.pathForGlyph(index));
    Glyph glyph;
    if (!path.isEmpty()) {
        path.setFillRule(Qt::WindingFill);
        const qreal margin = style.outline * style.scale + 1;
        const QRect box =
            path.boundingRect().adjusted(-margin, -margin, margin, margin + style.shadow * style.scale).toAlignedRect();
        // A typeface of another version draws its glyphs otherwise; its header tells versions apart.
        const QString keptKey =
            "glyph|" + key + '|' + QCryptographicHash::hash(font.fontTable("head"), QCryptographicHash::Sha1).toHex();
        const QImage both = kept.KeptDrawing(keptKey);
        if (both.width() == box.width() && both.height() == 2 * box.height()) {
            glyph = Unstacked(both, box.topLeft());
        } else {
            glyph = Draw(font, path, box, style);
            kept.KeepDrawing(keptKey, Stacked(glyph));
        }
    }
    glyphs.insert(key, new Glyph(glyph), 2 * glyph.face.sizeInBytes() + 1);
    return glyph;
}

} // namespace ribbon::shell
