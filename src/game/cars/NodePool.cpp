/*
 * Lends out nodes and treats an inactive one as free, so that switching a node off is all it takes
 * to return it.
 */
#include "game/cars/NodePool.h"

namespace ribbon {

Node& NodePool::Take(Node& parent, const std::function<Node&()>& make) {
    // Dead entries go first, because the search below dereferences every one that is left.
    std::erase_if(nodes, [](const Ref<Node>& node) { return !node || node->IsDoomed(); });
    const auto free = std::ranges::find_if(nodes, [](const Ref<Node>& node) { return !node->IsActive(); });
    if (free == nodes.end()) return *nodes.emplace_back(make());

    Node& node = **free;
    if (node.Parent() != &parent) node.SetParent(parent);
    node.SetActive(true);
    return node;
}

void NodePool::HideAll() {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(false);
    }
}

} // namespace ribbon
