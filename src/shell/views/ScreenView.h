#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/ui/Screen.h"

class QQmlComponent;

namespace ribbon::shell {

class ImageLibrary;
class WidgetItem;

/// Holds the view of one screen and keeps its items bound to their widgets. Under a modal screen's view it swallows
/// the touches that nothing in the view takes.
class ScreenView : public QQuickItem {
public:
    /// Throws a ContentError when the component is no view. A view made `gradually` is made by the engine's
    /// incubation, a little in each frame that runs it, and at once as soon as its screen is shown.
    ScreenView(Screen& screen, QQmlComponent& component, QQuickItem& stage, bool gradually = false);
    ~ScreenView() override;

    /// Null once the screen has been destroyed.
    Screen* GetScreen() const { return screen.Get(); }

    /// Whether the whole view has been made.
    bool IsMade() const { return root != nullptr; }
    /// Mirrors the screen's widgets. A view under a screen that hides it is kept up to date but not shown. Throws a
    /// ContentError when a view made gradually turns out to be no view.
    void Sync(bool covered);
    void RefreshPlaces();
    /// Has the pictures of a hidden view that has not been shown yet made ahead, as many as the library renders in a
    /// frame.
    void PreparePictures(const ImageLibrary& library);

private:
    /// A named item and the nearest one around it.
    struct Link {
        QPointer<WidgetItem> item, outer;
    };

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(acceptedMouseButtons() != Qt::NoButton); }

    class Making;

    /// Before the view's bindings run, so that they start from the real size and the screen's own properties.
    void Prepare(QObject& made);
    /// Takes the finished view, or throws when it is none.
    void Adopt(std::unique_ptr<QObject> made, const QQmlComponent& component);
    void Collect(const QQuickItem& parent, WidgetItem* outer);

    Ref<Screen> screen;
    std::unique_ptr<WidgetItem> root;
    std::vector<Link> links; ///< outer items first
    unsigned collectedAt = 0;
    bool shown = false; ///< ever
    const QQmlComponent* component;
    std::unique_ptr<Making> making; ///< of a view made gradually, until it is whole; last, so that it goes first
};

} // namespace ribbon::shell
