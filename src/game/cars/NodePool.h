#pragma once

#include "engine/scene/Node.h"

namespace ribbon {

/// Like nodes that are reused and never destroyed. A node is given back by switching it off; one that was destroyed
/// with its parent is forgotten.
class NodePool {
public:
    /// The first free node, switched on and moved under `parent`, or else a new one from `make`.
    Node& Take(Node& parent, const std::function<Node&()>& make);
    void HideAll();

private:
    std::vector<Ref<Node>> nodes;
};

} // namespace ribbon
