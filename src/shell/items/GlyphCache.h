#pragma once

#include <QCache>
#include <QImage>
#include <QRawFont>

namespace ribbon::shell {

/// Pictures of single glyphs. Stroking a glyph is slow and copying its picture is fast, so a label is put together
/// from these: every outline first, then every face, so that no outline bites into a neighbour.
class GlyphCache {
public:
    struct Style {
        qreal scale = 1;   ///< pixels a unit
        qreal outline = 0; ///< units
        qreal shadow = 0;  ///< how far the outline is drawn out downward, units
        QRgb top = 0, bottom = 0, outlineColor = 0;
    };

    struct Glyph {
        QImage outline, face;
        QPoint corner; ///< of both pictures, in pixels from the glyph's origin
    };

    Glyph Get(const QRawFont& font, quint32 index, const Style& style);

private:
    static constexpr qsizetype kBytes = 24 << 20;

    QCache<QString, Glyph> glyphs{kBytes};
};

} // namespace ribbon::shell
