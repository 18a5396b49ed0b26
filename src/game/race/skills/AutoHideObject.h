#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

/// An obstacle that a shield smashes: it goes, and takes `listObjectHide` with it.
class AutoHideObject : public Component {
public:
    using Component::Component;

    /// Switches off those of `listObjectHide` that are shown.
    void HideObject() {
        for (Node* node : listObjectHide) {
            if (node->IsActiveInHierarchy()) node->SetActive(false);
        }
    }

    std::vector<Node*> listObjectHide;
    bool IsPlayFx = true; ///< whether the shield's flash marks its end
};

} // namespace ribbon
