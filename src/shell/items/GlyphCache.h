#pragma once

#include <QCache>
#include <QImage>
#include <QRawFont>

namespace ribbon::shell {

class ImageLibrary;

/// Pictures of single glyphs. Stroking a glyph is slow and copying its picture is fast, so a label is put together
/// from these: every outline first, then every face, so that no outline bites into a neighbour. Each is kept with the
/// library's drawings as well, so that a later run reads the glyphs of a screen instead of stroking them again: a
/// screen full of titles met a few hundred new glyphs at nearly a CPU-ms each.
class GlyphCache {
public:
    explicit GlyphCache(const ImageLibrary& kept) : kept(kept) {}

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

    const ImageLibrary& kept;
    QCache<QString, Glyph> glyphs{kBytes};
};

} // namespace ribbon::shell
