#pragma once

#include <QQuickItem>
#include <QTextLayout>

#include "shell/items/RichText.h"

namespace ribbon::shell {

/// Text with a thick outline, centred in its item's height. Given less room than it asks for, it shrinks to fit.
/// It is drawn as one picture, so it fades cleanly. A letter that its typeface lacks is drawn as the typeface's
/// replacement character, the same on every machine, whatever other fonts it has.
class OutlinedText : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY shapeChanged)
    Q_PROPERTY(bool plain MEMBER plain NOTIFY shapeChanged)
    Q_PROPERTY(qreal size MEMBER fontSize NOTIFY shapeChanged)
    Q_PROPERTY(Face face MEMBER face NOTIFY shapeChanged)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY shapeChanged)
    Q_PROPERTY(bool wrap MEMBER wrap NOTIFY shapeChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER alignment NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(QColor gradientColor MEMBER gradientColor NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY lookChanged)
    Q_PROPERTY(qreal shadow MEMBER shadow NOTIFY lookChanged)

public:
    enum Face { Title, Body };
    Q_ENUM(Face)

    explicit OutlinedText(QQuickItem* parent = nullptr);

    /// The share of its size at which the text fits the item, at most 1.
    qreal Fit();
    /// The text as it is drawn: without its tags, and with what the typeface lacks replaced.
    QString Drawn() const { return rich.text; }

signals:
    void shapeChanged();
    void lookChanged();

private:
    struct Painting {
        QImage image;
        QRectF area; ///< of the item
    };

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override;

    void Shape();
    /// Breaks the lines at a width and returns the size that they take, outline included.
    QSizeF BreakLines(qreal room);
    Painting Paint();

    QString text;
    bool plain = false;
    qreal fontSize = 48;
    Face face = Title;
    qreal outline = 4;
    bool wrap = false;
    int alignment = Qt::AlignHCenter;
    QColor color = Qt::white;
    QColor gradientColor; ///< at the foot of the letters; invalid for none
    QColor outlineColor = Qt::black;
    qreal shadow = 0;

    RichText rich;
    QTextLayout layout;
    QSizeF taken; ///< by the lines as they were last broken
};

} // namespace ribbon::shell
