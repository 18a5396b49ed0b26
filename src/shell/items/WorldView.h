#pragma once

#include "shell/items/WidgetItem.h"

namespace ribbon::shell {

/// The item of a `Viewport` widget: what its camera sees, drawn afresh every frame.
class WorldView : public WidgetItem {
    Q_OBJECT

public:
    explicit WorldView(QQuickItem* parent = nullptr);

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override;

    bool CanBeSeen() const;

    QMetaObject::Connection everyFrame;
};

} // namespace ribbon::shell
