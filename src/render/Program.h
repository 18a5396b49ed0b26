#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "render/GlObject.h"

namespace ribbon::render {

/// The shaders content/shaders/<name>.vert and .frag, compiled with some switches defined. A shader that does not
/// compile throws a ContentError.
class Program {
public:
    explicit Program(std::string_view name, const std::vector<std::string_view>& switches = {});

    void Use() const;

    // These set a uniform of the program in use. One that its switches leave out is passed over.
    void Set(std::string_view uniform, int value) const; ///< also a sampler's texture unit
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, const glm::mat3& value) const;
    void Set(std::string_view uniform, const Mat4& value) const;

private:
    int Location(std::string_view uniform) const;

    GlObject program{GlObject::Kind::Program};
    std::vector<std::pair<std::string, int>> locations;
};

} // namespace ribbon::render
