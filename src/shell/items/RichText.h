#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace ribbon::shell {

/// A text with its <color=#RRGGBB> and <size=N> or <size=N%> tags taken out and turned into styled stretches. Tags
/// nest; anything else between angle brackets is ordinary text.
struct RichText {
    struct Span {
        int start = 0;
        int length = 0;
        QColor color;   ///< invalid outside any colour tag
        qreal size = 0; ///< units
    };

    static RichText Parse(const QString& tagged, qreal size);
    static RichText Plain(const QString& text, qreal size);

    QString text;
    std::vector<Span> spans;
};

} // namespace ribbon::shell
