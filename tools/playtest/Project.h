#pragma once

#include <filesystem>

#include "engine/data/Resources.h"

namespace ribbon::playtest {

/// The checkout that the running tool was built from: the folder that holds its content.
inline std::filesystem::path ProjectFolder() {
    return std::filesystem::path(Resources::DefaultFolder()).parent_path();
}

} // namespace ribbon::playtest
