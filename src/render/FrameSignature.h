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
/// may be given. Only poses are compared within a tolerance, too small for any pixel to show: a body at rest, drawn
/// between its last two steps, stirs by a few millionths of a metre from frame to frame, and a car waiting on the
/// grid may creep by centimetres a minute. A thing farther away may move further unseen, so the tolerance of
/// where it is grows with its distance from the eye.
class FrameSignature {
public:
    FrameSignature(const Camera& camera, const View& view, const DrawList& list, const Mesh& particles,
                   TextureCache& textures, bool antialiasing);

    bool operator==(const FrameSignature& other) const;

private:
    template <class Value>
    requires std::is_trivially_copyable_v<Value>
    void Add(const Value& value) {
        const auto* bytes = reinterpret_cast<const std::byte*>(&value);
        data.insert(data.end(), bytes, bytes + sizeof(Value));
    }
    void Add(const DrawItem& item, TextureCache& textures, double time);
    template <class Value>
    void AddPose(const Value& value, float tolerance) {
        const auto* numbers = reinterpret_cast<const float*>(&value);
        poses.insert(poses.end(), numbers, numbers + sizeof(Value) / sizeof(float));
        tolerances.resize(poses.size(), tolerance);
    }

    std::vector<std::byte> data;
    std::vector<float> poses;      ///< of the eye and of what is drawn: metres, and the parts of matrices
    std::vector<float> tolerances; ///< of each of the poses, in its unit
    Environment environment;
};

} // namespace ribbon::render
