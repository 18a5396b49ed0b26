#pragma once

#include "engine/scene/Behaviour.h"

namespace ribbon {

class Node;

/// A behaviour attached to a node, made with `Node::Add`. Its constructor takes the node first, then its settings.
class Component : public Behaviour {
public:
    explicit Component(Node& node) : owner(node) {}

    Node& GetNode() const { return owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

private:
    friend class Node;

    void Refresh();

    Node& owner;
    bool enabled = true;
};

} // namespace ribbon
