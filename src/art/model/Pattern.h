#pragma once

#include "engine/data/Json.h"
#include "engine/graphics/Texture.h"

namespace ribbon::art {

/// A texture painted from its layers in content/Patterns.
struct Pattern {
    Texture texture;
    bool glows = false; ///< its alpha is then 0 where it shines
};

std::shared_ptr<const Pattern> LoadPattern(const Json& name);

/// One value or a list of them, as a list that is not empty.
template <class T>
std::vector<T> OneOrMany(const Json& json) {
    std::vector<T> values = json.IsArray() ? json.As<std::vector<T>>() : std::vector{json.As<T>()};
    if (values.empty()) json.Fail("must not be empty");
    return values;
}

} // namespace ribbon::art
