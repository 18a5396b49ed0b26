/*
 * Splits text into bare characters and the spans that style them. Parse walks over the tags once
 * and hands the text between them to Append with the innermost colour and size.
 */
#include "shell/items/RichText.h"

#include <QRegularExpression>

namespace ribbon::shell {
namespace {

void Append(RichText& rich, QString piece, const QColor& color, qreal size) {
    if (piece.isEmpty()) return;
    // The start is the length so far, so the span is made before the text grows. Newlines are
    // replaced one for one, which keeps the lengths right.
    rich.spans.push_back({static_cast<int>(rich.text.size()), static_cast<int>(piece.size()), color, size});
    rich.text += piece.replace('\n', QChar::LineSeparator);
}

/// Qt reads eight digits as alpha first; ours come last.
QColor ReadColor(const QString& value) {
    // For example, #11223344 becomes #44112233.
    return {value.size() == 9 && value[0] == '#' ? '#' + value.right(2) + value.mid(1, 6) : value};
}

} // namespace

RichText RichText::Plain(const QString& text, qreal size) {
    RichText rich;
    Append(rich, text, {}, size);
    return rich;
}

RichText RichText::Parse(const QString& tagged, qreal size) {
    static const QRegularExpression kTag(R"(<color=(#?\w+)>|<size=(\d{1,3}(?:\.\d+)?)(%?)>|</(color|size)>)");
    RichText rich;
    // The first entry of each stack is the default and is never popped, so a stray closing tag
    // merely vanishes.
    std::vector<QColor> colors{QColor()};
    std::vector<qreal> sizes{size};
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : kTag.globalMatch(tagged)) {
        Append(rich, tagged.mid(done, tag.capturedStart() - done), colors.back(), sizes.back());
        done = tag.capturedEnd();
        if (tag.hasCaptured(1)) colors.push_back(ReadColor(tag.captured(1)));
        // A percentage goes by the base size, not the enclosing tag: at 48, 50% is 24 even inside
        // a size of 30.
        if (tag.hasCaptured(2)) sizes.push_back(tag.captured(2).toDouble() * (tag.captured(3) == "%" ? size / 100 : 1));
        if (tag.captured(4) == "color" && colors.size() > 1) colors.pop_back();
        if (tag.captured(4) == "size" && sizes.size() > 1) sizes.pop_back();
    }
    Append(rich, tagged.mid(done), colors.back(), sizes.back());
    return rich;
}

} // namespace ribbon::shell
