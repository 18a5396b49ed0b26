#pragma once

#include <string>

#include "engine/graphics/MeshRenderer.h"

namespace ribbon {
class Json;
class Node;
} // namespace ribbon

namespace ribbon::art {

/// What a part does by itself, for ever.
struct PartMotion {
    Vec3 spin{0};     ///< degrees a second about each of its own axes
    Vec3 bob{0};      ///< metres to either side of its place
    Vec3 swing{0};    ///< degrees to either side
    Vec3 drift{0};    ///< metres that it covers in each period before it starts again
    float period = 2; ///< seconds
    float phase = 0;  ///< the share of a period that it is ahead

    bool Moves() const { return spin != Vec3(0) || bob != Vec3(0) || swing != Vec3(0) || drift != Vec3(0); }
};

/// Shapes that move together.
struct ModelPart {
    std::string name;
    int parent = -1; ///< an earlier part
    Vec3 position{0};
    Quat rotation = kNoRotation;
    PartMotion motion;
    std::vector<Surface> surfaces;
    std::vector<Surface> details; ///< too small to be missed from afar
};

/// A piece of scenery or a prop, built from its description in content/Models.
struct Model {
    std::vector<ModelPart> parts; ///< the first is its body, at the origin
    Bounds bounds;
    float radius = 0;     ///< metres from its upright axis that it reaches
    float footRadius = 0; ///< the same of what touches the ground
    int variants = 1;     ///< how many colourings its palettes give
    bool hasText = false;
    Occluders occluders; ///< of its body, which is all that a track merges into its scenery

    bool CanBeMirrored() const { return !hasText && parts.size() == 1; }
};

struct ModelLook {
    int variant = 0;
    bool night = false;
};

/// Metres beyond which details are not drawn.
inline constexpr float kDetailDistance = 170;

/// The model "City/tower" is the member "tower" of Models/City. Each look of it is built once.
std::shared_ptr<const Model> LoadModel(const std::string& name, ModelLook look = {});
/// The same for a name that stands in content, where an unknown name is reported.
std::shared_ptr<const Model> LoadModel(const Json& name, ModelLook look = {});

/// Shows a model on a new child of `parent`. Each part is a node of its name below that, for code to move.
Node& AddModel(Node& parent, const Model& model, float drawDistance = kInfinity);
/// Adds all but the body, for a model whose body has been merged into something larger.
void AddMovingParts(Node& body, const Model& model, float drawDistance);

} // namespace ribbon::art
