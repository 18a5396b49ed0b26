/*
 * Mirrors a widget of the game into a Qt Quick item. Follow finds the widget by name and cell from
 * a scope, Bind lists the item under it, and Mirror copies its state into the item's properties,
 * signalling what changed. Edits and drags go the other way, through Post. The file's two globals
 * serve all items: one finds the items that show a widget, the other counts changes to which items
 * can be found.
 */
#include "shell/items/WidgetItem.h"

#include <QMatrix4x4>
#include <QQmlInfo>

#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "shell/views/ViewEngine.h"

namespace ribbon::shell {
namespace {

// Rises when an item's address changes and when a named item changes window or is destroyed, so a
// caller can compare numbers to learn that an earlier search may be out of date.
unsigned generation = 1;
// Several items may show one widget. The keys are only compared here, never followed.
std::multimap<const Widget*, WidgetItem*> itemsByWidget;

// Goes by the child's own Index, not by its position among the children.
Widget* CellOf(const Widget& list, int index) {
    const auto found = std::ranges::find(list.Children(), index, &Widget::Index);
    return found == list.Children().end() ? nullptr : *found;
}

// Takes "..", a child's name, or a name with a cell: in "list[3]" the bracket is at 4, so one
// character from 5 on is read as the index. A missing child or an unreadable index gives null; of
// children with the same name the first wins.
Widget* Step(const Widget& from, std::string_view step) {
    if (step == "..") return from.Parent();
    const size_t bracket = step.find('[');
    const auto found = std::ranges::find(from.Children(), step.substr(0, bracket), &Widget::Name);
    if (found == from.Children().end()) return nullptr;
    if (bracket == std::string_view::npos) return *found;
    const auto index = ParseNumber<int>(step.substr(bracket + 1, step.size() - bracket - 2));
    return index ? CellOf(**found, *index) : nullptr;
}

// Tries the whole path from the scope, then from each ancestor in turn, so the nearest match wins.
// A path that fails halfway starts again from its first step one level up.
Widget* FindNamed(Widget& scope, std::string_view path) {
    for (Widget* start = &scope; start; start = start->Parent()) {
        Widget* at = start;
        for (const std::string_view step : Split(path, '/')) at = at ? Step(*at, step) : nullptr;
        if (at) return at;
    }
    return nullptr;
}

struct ToVariant {
    QVariant operator()(bool value) const { return value; }
    QVariant operator()(int value) const { return value; }
    QVariant operator()(float value) const { return double{value}; }
    QVariant operator()(const std::string& value) const { return QString::fromStdString(value); }
    QVariant operator()(const Color& value) const { return QColor::fromRgbF(value.r, value.g, value.b, value.a); }
    // A reference reaches the view as the first item that shows the widget, or as null when none
    // does.
    QVariant operator()(const Ref<Widget>& value) const {
        const auto items = value ? WidgetItem::Showing(*value) : std::vector<WidgetItem*>{};
        return items.empty() ? QVariant::fromValue(nullptr) : QVariant::fromValue<QObject*>(items.front());
    }
};

} // namespace

/// The scale, rotation and offset that the game adds to whatever the view does with the item.
class WidgetItem::Pose : public QQuickTransform {
public:
    explicit Pose(QQuickItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

    void Take(const Widget& widget) {
        scale = widget.Scale();
        rotation = widget.Rotation();
        offset = widget.Offset();
        update();
    }

    // A point meets these steps from last to first, so the offset is neither scaled nor turned. In
    // a 100 by 100 item with scale 2 and offset (10, 0), the corner (0, 0) goes to (-50, -50),
    // (-100, -100) and then (-40, -50).
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D centre(item.boundingRect().center());
        matrix->translate(centre + QVector3D(offset.x, offset.y, 0));
        matrix->rotate(rotation, 0, 0, 1);
        matrix->scale(scale, scale);
        matrix->translate(-centre);
    }

private:
    QQuickItem& item;
    float scale = 1;
    float rotation = 0;
    Vec2 offset{0};
};

WidgetItem::WidgetItem(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &WidgetItem::addressChanged, this, [this] {
        // Makes the next Follow with a scope search again, even if the scope is the same.
        foundFrom = nullptr;
        ++generation;
    });
}

WidgetItem::~WidgetItem() {
    // Without this, Showing would come upon a deleted item.
    Unlist();
    if (IsNamed()) ++generation;
}

unsigned WidgetItem::Generation() {
    return generation;
}

std::vector<WidgetItem*> WidgetItem::Showing(const Widget& widget) {
    std::vector<WidgetItem*> items;
    for (auto [entry, end] = itemsByWidget.equal_range(&widget); entry != end; ++entry) {
        // A repeater's old items have left the window but are not deleted yet.
        if (entry->second->GetWidget() && entry->second->window()) items.push_back(entry->second);
    }
    return items;
}

void WidgetItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange && IsNamed()) ++generation;
    QQuickItem::itemChange(change, data);
}

void WidgetItem::Follow(Widget* scope) {
    // A bound item in the same scope skips the search. An unbound one searches on each call, so a
    // widget that appears later is still found.
    if (!widget || scope != foundFrom) {
        foundFrom = scope;
        Bind(scope ? LookUp(*scope) : nullptr);
    }
    Mirror();
}

Widget* WidgetItem::LookUp(Widget& scope) {
    Widget* named = name.isEmpty() ? &scope : FindNamed(scope, name.toStdString());
    // The flag keeps repeated searches from repeating the warning. A missing cell of a widget that
    // was found gives null without one.
    if (!named && !std::exchange(complained, true)) {
        qmlWarning(this) << "there is no widget " << name << " in " << scope.Path().c_str();
    }
    return named && cell >= 0 ? CellOf(*named, cell) : named;
}

void WidgetItem::Bind(Widget* target) {
    // Must come before `listedUnder` changes, as it finds the old entry by that key.
    Unlist();
    widget = target;
    listedUnder = target;
    // The old widget's revision means nothing for the new one: if the two were equal, Mirror would
    // skip the copying.
    revision = 0;
    if (target) itemsByWidget.emplace(target, this);
    Change(bound, target != nullptr, &WidgetItem::boundChanged);
}

void WidgetItem::Unlist() {
    for (auto [entry, end] = itemsByWidget.equal_range(listedUnder); entry != end; ++entry) {
        if (entry->second != this) continue;
        itemsByWidget.erase(entry);
        // The erased entry's iterator is no longer valid, so the loop must not go on.
        return;
    }
}

// Visibility, opacity and pose are written only when the game changes them, so a view may animate them itself.
void WidgetItem::Mirror() {
    const Widget* source = widget.Get();
    const bool active = source && source->IsActiveInHierarchy();
    // Comes before the revision test, so that an item whose widget is gone is hidden too.
    if (std::exchange(shown, active) != active) setVisible(active);
    if (!source || std::exchange(revision, source->Revision()) == source->Revision()) return;

    if (std::exchange(alpha, source->Alpha()) != source->Alpha()) setOpacity(alpha);
    // Made on the first unusual value and then kept, so that a return to the defaults is applied
    // as well.
    if (!pose && (source->Scale() != 1 || source->Rotation() != 0 || source->Offset() != Vec2(0))) {
        pose = new Pose(*this);
    }
    if (pose) pose->Take(*source);
    Change(interactable, source->IsInteractable(), &WidgetItem::interactableChanged);
    if (mirrored != source->GetProperties()) MirrorProperties(*source);
}

void WidgetItem::MirrorProperties(const Widget& source) {
    // Props reads `mirrored`, so it is renewed before any signal can make a view ask for it.
    mirrored = source.GetProperties();
    const auto text = [&](std::string_view key) { return QString::fromStdString(source.Get<std::string>(key)); };
    Change(plain, source.Get<bool>("plain"), &WidgetItem::plainChanged);
    Change(gameText, text("text"), &WidgetItem::textChanged);
    Change(gameSource, text("source"), &WidgetItem::sourceChanged);
    // A widget without this property leaves the item's last value alone.
    if (mirrored.contains("value")) Change(gameValue, {source.Get<float>("value")}, &WidgetItem::valueChanged);
    Change(count, source.Get<int>("count"), &WidgetItem::countChanged);
    Change(phase, text("phase"), &WidgetItem::phaseChanged);
    Change(progress, qreal{source.Get<float>("progress", 1)}, &WidgetItem::progressChanged);
    emit propsChanged();
}

// Which item shows a referenced widget can change while the reference stays the same, so Mirror
// would not notice. The signal makes views read Props again.
void WidgetItem::RefreshPlaces() {
    const auto isPlace = [](const auto& property) { return std::holds_alternative<Ref<Widget>>(property.second); };
    if (std::ranges::any_of(mirrored, isPlace)) emit propsChanged();
}

QVariantMap WidgetItem::Props() const {
    QVariantMap props;
    for (const auto& [key, value] : mirrored) props.insert(QString::fromStdString(key), std::visit(ToVariant{}, value));
    return props;
}

void WidgetItem::edit(const QString& text) {
    Post({.kind = ViewEvent::Kind::Edit, .text = text.toStdString()});
}

void WidgetItem::drag(const QString& kind, qreal x, qreal y) {
    using Kind = ViewEvent::Kind;
    // Any kind other than "begin" and "move" ends the drag.
    const Kind stage = kind == "begin" ? Kind::DragBegin : kind == "move" ? Kind::DragMove : Kind::DragEnd;
    Post({.kind = stage, .position = ViewEngine::Of(*this).GetDisplay().ToPixels({x, y})});
}

void WidgetItem::Post(ViewEvent event) const {
    // Without a widget the event is dropped.
    if (widget) Ui().Post(*widget, std::move(event));
}

} // namespace ribbon::shell
