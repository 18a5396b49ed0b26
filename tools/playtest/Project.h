#pragma once

#include <algorithm>
#include <filesystem>

#include "engine/data/Resources.h"

namespace ribbon::playtest {

/// The checkout that the running tool was built from: the folder that holds its content.
inline std::filesystem::path ProjectFolder() {
    return std::filesystem::path(Resources::DefaultFolder()).parent_path();
}

/// The files of a folder of the project that have an extension, in alphabetical order.
inline std::vector<std::filesystem::path> ProjectFiles(std::string_view folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFolder() / folder, missing)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace ribbon::playtest
