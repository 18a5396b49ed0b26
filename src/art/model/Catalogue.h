#pragma once

#include "engine/data/Json.h"

namespace ribbon::art {

/// A content folder whose files each hold many named descriptions: "City/tower" is the member "tower" of its City.json.
struct Catalogue {
    struct Entry {
        Json file;
        Json description;
    };

    const char* folder;

    /// Both throw a ContentError for an unknown name; the second names the place that asks for it.
    Entry Find(const std::string& name) const;
    Entry Find(const Json& name) const;

    /// The whole names of all that one file holds.
    std::vector<std::string> NamesIn(const std::string& file) const;
};

inline constexpr Catalogue kModels{"Models"};
inline constexpr Catalogue kPatterns{"Patterns"};

} // namespace ribbon::art
