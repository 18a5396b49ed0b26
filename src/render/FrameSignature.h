#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Environment.h"
#include "render/DrawList.h"
#include "render/GpuTexture.h"

namespace ribbon::render {

/// All that a frame of a view shows, in a form that compares exactly: two frames with equal signatures are the same
/// picture. Meshes and textures are told apart by the upload that made them, never by an address that a later one
/// may be given.
class FrameSignature {
public:
    FrameSignature(const Camera& camera, const View& view, const DrawList& list, const Mesh& particles,
                   TextureCache& textures, bool antialiasing);

    bool operator==(const FrameSignature&) const = default;

private:
    template <class Value>
    requires std::is_trivially_copyable_v<Value>
    void Add(const Value& value) {
        const auto* bytes = reinterpret_cast<const std::byte*>(&value);
        data.insert(data.end(), bytes, bytes + sizeof(Value));
    }
    void Add(const DrawItem& item, TextureCache& textures, double time);

    std::vector<std::byte> data;
    Environment environment;
};

} // namespace ribbon::render
