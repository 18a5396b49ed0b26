/*
 * Lays text out in item units and paints it into one image for the scene graph. A change of shape
 * goes through Shape, which parses the tags, fills the layout and measures the implicit size; a
 * change of look only asks for a new frame. For a frame, Paint calls Fit for the shrink factor,
 * then reads the lines from `layout` and their size from `taken`. BreakLines rewrites both, so
 * text must be shaped before it is fitted or painted.
 */
#include "shell/items/OutlinedText.h"

#include <algorithm>

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include "shell/items/ImageNode.h"
#include "shell/views/ViewEngine.h"

namespace ribbon::shell {
namespace {

constexpr qreal kUnlimited = 1e5;
/// The share of the font's size that a line leaves empty above and below its letters, and may lose to a low item.
constexpr qreal kLeading = 0.25;
// Fit gives up at about this factor, even if the text still overflows.
constexpr qreal kSmallestFit = 0.2;
/// Shrinking goes in steps, so that labels of nearly one width share their glyphs.
constexpr qreal kFitStep = 1.0 / 40;

QFont FontOf(OutlinedText::Face face, qreal size) {
    const bool title = face == OutlinedText::Title;
    QFont font(title ? "Roboto" : "Roboto Condensed");
    font.setWeight(title ? QFont::Black : QFont::Bold);
    font.setItalic(title);
    if (title) font.setStyleName("Black Italic");
    // A pixel size must be above zero, so 0.3 becomes 1.
    font.setPixelSize(std::max(1, qRound(size)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// Marks that are drawn as nothing in any typeface, whether or not ours lists them.
bool IsInvisible(char32_t letter) {
    return letter < 0x20 || (letter >= 0x200B && letter <= 0x200F) || (letter >= 0x2028 && letter <= 0x202E) ||
           (letter >= 0x2060 && letter <= 0x2064) || (letter >= 0xFE00 && letter <= 0xFE0F) ||
           (letter >= 0xE0100 && letter <= 0xE01EF);
}

/// Letters that our typeface lacks become its replacement character. Another font on the machine might have drawn
/// them, or nothing might have: this way a name looks the same on every phone, and no letter vanishes unseen.
QString InOurTypeface(const QString& text, OutlinedText::Face face) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar letter) { return letter.unicode() < 0x80; });
    if (ascii) return text;
    const QRawFont typeface = QRawFont::fromFont(FontOf(face, 48));
    if (!typeface.isValid()) return text;
    QString drawable;
    // Going by whole code points keeps a surrogate pair together as one letter.
    for (const char32_t letter : text.toUcs4()) {
        const bool kept = IsInvisible(letter) || typeface.supportsCharacter(letter);
        drawable += kept ? QString::fromUcs4(&letter, 1) : QString(QChar::ReplacementCharacter);
    }
    return drawable;
}

} // namespace

OutlinedText::OutlinedText(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    // Paint takes glyph runs from the lines after endLayout, so the shaped text is kept.
    layout.setCacheEnabled(true);
}

void OutlinedText::componentComplete() {
    QQuickItem::componentComplete();
    // Connected only now, so that the properties set while the item is created cost one Shape in
    // all.
    connect(this, &OutlinedText::shapeChanged, this, &OutlinedText::Shape);
    connect(this, &OutlinedText::lookChanged, this, &QQuickItem::update);
    connect(&ViewEngine::Of(*this).GetDisplay(), &Display::scaleChanged, this, &QQuickItem::update);
    Shape();
}

void OutlinedText::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (!isComponentComplete() || now.size() == before.size()) return;
    // Only wrapped text gets a new height from a new width.
    if (wrap && now.width() != before.width()) setImplicitHeight(BreakLines(width()).height());
    update();
}

void OutlinedText::Shape() {
    const QString drawable = InOurTypeface(text, face);
    rich = plain ? RichText::Plain(drawable, fontSize) : RichText::Parse(drawable, fontSize);
    QList<QTextLayout::FormatRange> formats;
    for (const RichText::Span& span : rich.spans) {
        // Only size affects the layout; Paint takes the colours from the spans.
        if (span.size == fontSize) continue;
        formats.push_back({span.start, span.length, {}});
        formats.back().format.setFont(FontOf(face, span.size));
    }
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setText(rich.text);
    layout.setFont(FontOf(face, fontSize));
    layout.setTextOption(option);
    layout.setFormats(formats);

    // Measuring without a limit also leaves the lines that unwrapped text is painted with; wrapped
    // text is broken again below, at the item's real width. Rounding up keeps text at its implicit
    // width from shrinking.
    setImplicitWidth(rich.text.isEmpty() ? 0 : std::ceil(BreakLines(kUnlimited).width()));
    setImplicitHeight((wrap || rich.text.isEmpty() ? BreakLines(width()) : taken).height());
    update();
}

QSizeF OutlinedText::BreakLines(qreal room) {
    taken = {0, 0};
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The outline needs room on both sides: with room 200 and outline 4, the letters get 192.
        // While there is no width yet, lines are not limited.
        line.setLineWidth(room > 0 ? room - 2 * outline : kUnlimited);
        line.setPosition({0, taken.height()});
        taken = {std::max(taken.width(), line.naturalTextWidth() + 2 * outline), taken.height() + line.height()};
    }
    layout.endLayout();
    return taken;
}

qreal OutlinedText::Fit() {
    qreal fit = 1;
    // Unwrapped text 130 units wide in a width of 100 still fails at 0.775 (100.75 is over 100.5)
    // and fits at 0.75 (97.5).
    for (; fit > kSmallestFit; fit -= kFitStep) {
        // Lines are broken in unshrunk units, so at a fit of 0.5 a width of 200 holds 400.
        if (wrap) BreakLines(width() / fit);
        const bool fitsWidth = taken.width() * fit <= width() + 0.5;
        if (fitsWidth && (taken.height() - kLeading * fontSize) * fit <= height()) break;
    }
    return fit;
}

OutlinedText::Painting OutlinedText::Paint() {
    ViewEngine& engine = ViewEngine::Of(*this);
    const qreal fit = Fit();
    const qreal density = engine.GetDisplay().FineScale();
    const qreal scale = density * fit;
    const qreal side = alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? 1 : 0.5;

    std::vector<GlyphCache::Glyph> glyphs;
    QRect box;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // In units before shrinking: a width of 300 at fit 0.75 is 400, so a centred line of 192
        // with outline 4 starts at 4 + (400 - 8 - 192) / 2 = 104.
        const QPointF origin(outline + side * (width() / fit - 2 * outline - line.naturalTextWidth()),
                             (height() / fit - taken.height()) / 2);
        for (const RichText::Span& span : rich.spans) {
            // The part of the span on this line: a span from 4 to 14 on a line from 8 to 28 gives
            // 8 to 14.
            const int start = std::max(span.start, line.textStart());
            const int end = std::min(span.start + span.length, line.textStart() + line.textLength());
            if (start >= end) continue;
            const QColor top = span.color.isValid() ? span.color : color;
            // A span with a colour of its own is drawn flat, without the gradient.
            const QColor bottom = span.color.isValid() || !gradientColor.isValid() ? top : gradientColor;
            const GlyphCache::Style style{scale, outline, shadow, top.rgba(), bottom.rgba(), outlineColor.rgba()};
            for (const QGlyphRun& run : line.glyphRuns(start, end - start)) {
                // A run that no font could take has no typeface to draw with.
                if (!run.rawFont().isValid()) continue;
                const QList<QPointF> positions = run.positions();
                for (int g = 0; g < positions.size(); ++g) {
                    auto& glyph = glyphs.emplace_back(engine.Glyphs().Get(run.rawFont(), run.glyphIndexes()[g], style));
                    // Whole pixels let the cached picture be copied without resampling.
                    glyph.corner += ((origin + positions[g]) * scale).toPoint();
                    box |= QRect(glyph.corner, glyph.face.size());
                }
            }
        }
    }
    // The null image makes ImageNode::Show delete the node.
    if (box.isEmpty()) return {};

    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const auto& glyph : glyphs) painter.drawImage(glyph.corner - box.topLeft(), glyph.outline);
    for (const auto& glyph : glyphs) painter.drawImage(glyph.corner - box.topLeft(), glyph.face);
    painter.end();
    // The pixels are already shrunk by `fit`, so only `density` leads back to item units.
    return {image, QRectF(QPointF(box.topLeft()) / density, QSizeF(box.size()) / density)};
}

QSGNode* OutlinedText::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    const Painting painting = Paint();
    return ImageNode::Show(old, *window(), painting.image, painting.area);
}

} // namespace ribbon::shell
