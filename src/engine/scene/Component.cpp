#include "engine/scene/Component.h"

#include "engine/scene/Node.h"

namespace ribbon {

void Component::SetEnabled(bool value) {
    enabled = value;
    if (awake) Refresh(); // otherwise it is still being constructed
}

void Component::Refresh() {
    SetRunning(enabled && owner.IsActiveInHierarchy());
}

} // namespace ribbon
