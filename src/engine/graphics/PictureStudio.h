#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/Camera.h"

namespace ribbon {

/// Still pictures of real models. An image whose source is "picture:car/3/0" is made by the subject registered as
/// "car", from the arguments "3" and "0". The same name must always give the same picture, for pictures are cached.
class PictureStudio {
public:
    /// Builds a stage under `set` and returns the viewport camera that looks at it. `aspect` is width over height.
    using Subject = std::function<Camera&(Node& set, std::span<const std::string_view> arguments, float aspect)>;

    void Register(std::string kind, Subject subject) { subjects[std::move(kind)] = std::move(subject); }

    bool Has(std::string_view name) const { return subjects.contains(name.substr(0, name.find('/'))); }

    /// Sets the picture up, lets `draw` take it, and clears the set away. False when no subject is of that kind.
    bool Take(std::string_view name, float aspect, const std::function<void(Camera&)>& draw) const;

private:
    std::map<std::string, Subject, std::less<>> subjects;
};

PictureStudio& Pictures();

} // namespace ribbon
