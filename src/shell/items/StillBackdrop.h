#pragma once

#include <QQuickItem>

#include <memory>

namespace ribbon::shell {

/// What lies beneath a popup's shade while the popup stands in place: the world and the screens under it, dimmed.
/// Drawn anew, they cost a popup frame more than the popup itself does, while under the shade no one sees them
/// move. So once the popup has come to rest, the window is copied as drawing reaches this item, the shade included,
/// and from the next frame that copy stands in for all of it: the presenter leaves the world and the views beneath
/// undrawn, and the view hides what it drew before the item while `standingIn` is true. A page can do the same over
/// a ground of its own that stands still. As soon as the view moves again, or the window changes size, the copy goes
/// and all is drawn as before.
class StillBackdrop : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool held READ IsHeld WRITE SetHeld NOTIFY heldChanged)
    /// While its copy stands in, what the view draws before it can be hidden too: the copy covers it.
    Q_PROPERTY(bool standingIn READ IsStandingIn NOTIFY standingInChanged)

public:
    explicit StillBackdrop(QQuickItem* parent = nullptr);
    ~StillBackdrop() override;

    bool IsHeld() const { return held; }
    void SetHeld(bool value);
    bool IsStandingIn() const { return shared->standingIn; }

    /// The backdrop in a view that holds its copy and could stand in for what lies beneath the view, if any.
    static StillBackdrop* Ready(const QQuickItem& view);
    /// Has one backdrop, or none, show its copy in place of what lies beneath it; every other draws nothing.
    static void StandIn(const StillBackdrop* chosen);

    /// What the item and the node that draws it share.
    struct Shared {
        bool taken = false; ///< the copy has been made
        bool standingIn = false;
    };

signals:
    void heldChanged();
    void standingInChanged();

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override;

    /// Lets the copy go, so that the next frame draws what lies beneath again and a later one copies it anew.
    void Forget();

    bool held = false;
    unsigned generation = 0; ///< of the copy: a node holding an older one lets it go
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

} // namespace ribbon::shell
