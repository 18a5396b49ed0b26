#include "shell/views/ScreenView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>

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

/// Makes a view in steps; the engine's incubation controller decides how much in a frame.
class ScreenView::Making : public QQmlIncubator {
public:
    explicit Making(ScreenView& view) : QQmlIncubator(Asynchronous), view(view) {}

private:
    void setInitialState(QObject* made) override { view.Prepare(*made); }

    ScreenView& view;
};

ScreenView::ScreenView(Screen& screen, QQmlComponent& component, QQuickItem& stage, bool gradually)
    : QQuickItem(&stage), screen(screen), component(&component) {
    setSize(stage.size());
    setVisible(false);
    if (gradually) {
        making = std::make_unique<Making>(*this);
        component.create(*making, component.engine()->rootContext());
        return;
    }
    std::unique_ptr<QObject> made(component.beginCreate(component.engine()->rootContext()));
    if (made) Prepare(*made);
    if (made) component.completeCreate();
    Adopt(std::move(made), component);
}

ScreenView::~ScreenView() = default;

void ScreenView::Prepare(QObject& made) {
    auto* view = qobject_cast<WidgetItem*>(&made);
    if (!view) return;
    view->setParentItem(this);
    view->setSize(size());
    view->Bind(screen.Get());
    view->Mirror();
}

void ScreenView::Adopt(std::unique_ptr<QObject> made, const QQmlComponent& from) {
    if (from.isError()) throw ContentError(from.errorString().simplified().toStdString());
    if (!qobject_cast<WidgetItem*>(made.get())) {
        throw ContentError(from.url().toLocalFile().toStdString() + ": its root must be a View");
    }
    root.reset(static_cast<WidgetItem*>(made.release()));
}

void ScreenView::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (root) root->setSize(now.size());
}

void ScreenView::Sync(bool covered) {
    if (making) {
        // A shown screen cannot wait for the rest of its view.
        if (screen->IsActive()) making->forceCompletion();
        if (making->isError()) {
            QString errors;
            for (const QQmlError& error : making->errors()) errors += error.toString() + ' ';
            throw ContentError(errors.simplified().toStdString());
        }
        if (!making->isReady()) return;
        std::unique_ptr<QObject> made(making->object());
        making.reset();
        Adopt(std::move(made), *component);
    }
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
    if (!root) return;
    root->RefreshPlaces();
    for (const Link& link : links) {
        if (link.item) link.item->RefreshPlaces();
    }
}

} // namespace ribbon::shell
