#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ribbon {

/// An editing aid: gives a node's children one stem and their place in order as names, such as the pieces of a
/// track laid out by hand ("Piece1", "Piece2", ...).
class RenameObject : public Component {
public:
    explicit RenameObject(Node& node, std::string nameDefault = "")
        : Component(node), nameDefault(std::move(nameDefault)) {}

    /// Renames the direct children alone; grandchildren keep their names.
    void RenameAllChildren();

    std::string nameDefault;
};

} // namespace ribbon
