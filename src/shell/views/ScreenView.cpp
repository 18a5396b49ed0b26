#include "shell/views/ScreenView.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "engine/data/Json.h"
#include "shell/items/Picture.h"
#include "shell/items/WidgetItem.h"
#include "shell/views/ImageLibrary.h"

namespace ribbon::shell {
namespace {

/// Mirroring a list makes its cells, which may hold lists in turn; this is how deep that may go in one frame.
constexpr int kMostRounds = 8;

/// The items of a hidden view all read as hidden, so what would be shown is told by the widgets: a picture is made
/// ahead when the widget it belongs to is shown and, in a list, when it lies in the list's sight.
void PreparePicturesUnder(const QQuickItem& parent, const Widget* owner, const QQuickItem* list,
                          const ImageLibrary& library) {
    for (QQuickItem* child : parent.childItems()) {
        if (!library.MayRender()) return;
        const auto* bridge = qobject_cast<WidgetItem*>(child);
        const Widget* widget = bridge && bridge->GetWidget() ? bridge->GetWidget() : owner;
        if (widget && !widget->IsActiveInHierarchy()) continue;
        if (list && !child->mapRectToItem(list, child->boundingRect()).intersects(list->boundingRect())) continue;
        if (auto* picture = qobject_cast<Picture*>(child)) picture->Prepare();
        PreparePicturesUnder(*child, widget, child->inherits("QQuickFlickable") ? child : list, library);
    }
}

} // namespace

ScreenView::ScreenView(Screen& screen, QQmlComponent& component, QQuickItem& stage)
    : QQuickItem(&stage), screen(screen) {
    setSize(stage.size());
    std::unique_ptr<QObject> made(component.beginCreate(component.engine()->rootContext()));
    auto* view = qobject_cast<WidgetItem*>(made.get());
    if (view) {
        // Before its bindings run, so that they start from the real size and the screen's own properties.
        view->setParentItem(this);
        view->setSize(size());
        view->Bind(&screen);
        view->Mirror();
    }
    if (made) component.completeCreate();
    if (component.isError()) throw ContentError(component.errorString().simplified().toStdString());
    if (!view) throw ContentError(component.url().toLocalFile().toStdString() + ": its root must be a View");
    root.reset(static_cast<WidgetItem*>(made.release()));
}

ScreenView::~ScreenView() = default;

void ScreenView::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (root) root->setSize(now.size());
}

void ScreenView::Sync(bool covered) {
    setVisible(screen->IsActive() && !covered);
    shown = shown || isVisible();
    // One made ahead keeps up with its hidden screen until it is first shown, so that its items are all made by then.
    if (!screen->IsActive() && shown) return;
    setAcceptedMouseButtons(screen->GetCover() == Cover::None ? Qt::NoButton : Qt::LeftButton);

    root->Mirror();
    for (int round = 0; round < kMostRounds; ++round) {
        if (std::exchange(collectedAt, WidgetItem::Generation()) != WidgetItem::Generation()) {
            links.clear();
            Collect(*root, root.get());
        }
        for (const auto& [item, outer] : links) {
            if (item && outer && item->window()) item->Follow(outer->GetWidget());
        }
        if (collectedAt == WidgetItem::Generation()) break;
    }
}

void ScreenView::Collect(const QQuickItem& parent, WidgetItem* outer) {
    for (QQuickItem* child : parent.childItems()) {
        auto* item = qobject_cast<WidgetItem*>(child);
        const bool named = item && item->IsNamed();
        if (named) links.push_back({item, outer});
        Collect(*child, named ? item : outer);
    }
}

void ScreenView::PreparePictures(const ImageLibrary& library) {
    // One that has been seen has shown its pictures already, or is past needing them.
    if (root && !shown) PreparePicturesUnder(*root, screen.Get(), nullptr, library);
}

void ScreenView::RefreshPlaces() {
    root->RefreshPlaces();
    for (const Link& link : links) {
        if (link.item) link.item->RefreshPlaces();
    }
}

} // namespace ribbon::shell
