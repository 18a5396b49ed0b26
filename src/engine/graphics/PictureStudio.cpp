/*
 * Builds a subject's scene for the length of one `draw` call, choosing the subject by the first
 * word of the name.
 */
#include "engine/graphics/PictureStudio.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace ribbon {

bool PictureStudio::Take(std::string_view name, float aspect, const std::function<void(Camera&)>& draw) const {
    const std::vector<std::string_view> words = Split(name, '/');
    const auto subject = subjects.find(words.front());
    if (subject == subjects.end()) return false;
    Scene set("Picture");
    // The set is destroyed on return, so `draw` must not keep the camera.
    draw(subject->second(set.Root(), std::span(words).subspan(1), aspect));
    return true;
}

} // namespace ribbon
