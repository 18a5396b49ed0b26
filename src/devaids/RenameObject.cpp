/*
 * Overwrites the children's names in their present order, so that running it again after a reorder
 * numbers them afresh.
 */
#include "devaids/RenameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace ribbon {

void RenameObject::RenameAllChildren() {
    int number = 0;
    for (const auto& child : GetNode().Children()) child->name = nameDefault + std::to_string(++number);
    Log::Info("Rename Completed!");
}

} // namespace ribbon
