#pragma once

#include "engine/scene/Behaviour.h"

namespace ribbon {

class ContactListener;

class Node;

/// A behaviour attached to a node, made with `Node::Add`. Its constructor takes the node first, then its settings.
class Component : public Behaviour {
public:
    explicit Component(Node& node) : owner(node) {}

    Node& GetNode() const { return owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// The contact listener that this component also is, or null. A cast across to a second base walks the type's
    /// bases, and every touch asks this of each component on two nodes, so the answer is kept.
    ContactListener* AsContactListener() const;

private:
    friend class Node;

    void Refresh();

    Node& owner;
    bool enabled = true;
    mutable bool listenerKnown = false;
    mutable ContactListener* listener = nullptr;
};

} // namespace ribbon
