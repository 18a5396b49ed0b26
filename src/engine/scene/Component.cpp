#include "engine/scene/Component.h"

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

namespace ribbon {

void Component::SetEnabled(bool value) {
    enabled = value;
    if (awake) Refresh(); // otherwise it is still being constructed
}

ContactListener* Component::AsContactListener() const {
    // Asked only once the component is complete, so that its type is its final one.
    if (!std::exchange(listenerKnown, true)) listener = dynamic_cast<ContactListener*>(const_cast<Component*>(this));
    return listener;
}

void Component::Refresh() {
    SetRunning(enabled && owner.IsActiveInHierarchy());
}

} // namespace ribbon
