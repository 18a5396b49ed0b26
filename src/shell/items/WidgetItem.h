#pragma once

#include <QQuickItem>

#include "engine/ui/Widget.h"

namespace ribbon::shell {

/// The one bridge between screens and views, `Widget` in QML. It finds the widget of its name, mirrors its state as
/// properties to bind to, and queues what the player does for the game's next frame.
///
/// A name is looked up in the widget of the nearest named item around this one, then in that widget's ancestors; it
/// may be a path ("../x", "a/b", "cells[2]"). An item with neither a name nor a cell is a plain item.
class WidgetItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name NOTIFY addressChanged)
    Q_PROPERTY(int cell MEMBER cell NOTIFY addressChanged)
    Q_PROPERTY(bool bound MEMBER bound NOTIFY boundChanged)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString text READ Text WRITE SetOwnText NOTIFY textChanged)
    Q_PROPERTY(bool plain MEMBER plain NOTIFY plainChanged)
    Q_PROPERTY(QString source READ Source WRITE SetOwnSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal value READ Value WRITE SetOwnValue NOTIFY valueChanged)
    Q_PROPERTY(int count MEMBER count NOTIFY countChanged)
    Q_PROPERTY(QString phase MEMBER phase NOTIFY phaseChanged)
    Q_PROPERTY(qreal progress MEMBER progress NOTIFY progressChanged)
    Q_PROPERTY(QVariantMap props READ Props NOTIFY propsChanged)

public:
    explicit WidgetItem(QQuickItem* parent = nullptr);
    ~WidgetItem() override;

    /// Rises whenever a named item comes, goes or changes its name, so that views know when to look for them again.
    static unsigned Generation();
    /// The items that show a widget.
    static std::vector<WidgetItem*> Showing(const Widget& widget);

    bool IsNamed() const { return !name.isEmpty() || cell >= 0; }
    Widget* GetWidget() const { return widget.Get(); }

    /// Finds the widget, starting from `scope`, unless it has it already, and mirrors it.
    void Follow(Widget* scope);
    /// For the root of a view, which is given its widget.
    void Bind(Widget* target);
    void Mirror();
    /// Tells the view to read again those properties that stand for other items.
    void RefreshPlaces();

    // What the view gives stands until the game sets something.
    QString Text() const { return gameText.isEmpty() ? ownText : gameText; }
    QString Source() const { return gameSource.isEmpty() ? ownSource : gameSource; }
    qreal Value() const { return gameValue.value_or(ownValue); }
    void SetOwnText(const QString& text) { Change(ownText, text, &WidgetItem::textChanged); }
    void SetOwnSource(const QString& source) { Change(ownSource, source, &WidgetItem::sourceChanged); }
    void SetOwnValue(qreal value) { Change(ownValue, value, &WidgetItem::valueChanged); }

    bool IsInteractable() const { return interactable; }
    /// Everything that the game has set. A widget among the values arrives as its item, or as null without one.
    QVariantMap Props() const;

    Q_INVOKABLE void click() { Post({}); }
    Q_INVOKABLE void edit(const QString& text);
    /// `kind` is "begin", "move" or "end", and the finger is at (x, y) of the scene.
    Q_INVOKABLE void drag(const QString& kind, qreal x, qreal y);

signals:
    void addressChanged();
    void boundChanged();
    void interactableChanged();
    void textChanged();
    void plainChanged();
    void sourceChanged();
    void valueChanged();
    void countChanged();
    void phaseChanged();
    void progressChanged();
    void propsChanged();

private:
    class Pose;

    template <class T>
    void Change(T& field, const T& value, void (WidgetItem::*changed)()) {
        if (field == value) return;
        field = value;
        (this->*changed)();
    }

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    Widget* LookUp(Widget& scope);
    void MirrorProperties(const Widget& source);
    void Post(ViewEvent event) const;
    void Unlist();

    QString name;
    int cell = -1;
    bool bound = false;
    bool interactable = true;
    bool plain = false;
    int count = 0;
    QString phase;
    qreal progress = 1;
    QString ownText, gameText;
    QString ownSource, gameSource;
    qreal ownValue = 0;
    std::optional<qreal> gameValue;

    Ref<Widget> widget;
    const Widget* listedUnder = nullptr; ///< kept apart from `widget`, which forgets one that is destroyed
    const Widget* foundFrom = nullptr;
    Widget::Properties mirrored;
    unsigned revision = 0;
    bool shown = true;
    float alpha = 1;
    bool complained = false;
    Pose* pose = nullptr;
};

} // namespace ribbon::shell
