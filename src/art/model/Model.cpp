/*
 * Loads models through the content cache and sets them up as nodes in a scene. The body becomes
 * one node, the other parts nodes below it, and parts with a motion get a PartMover that poses
 * them on each update.
 */
#include "art/model/Model.h"

#include "art/model/Catalogue.h"
#include "art/model/ModelReader.h"
#include "engine/data/Resources.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"

namespace ribbon::art {
namespace {

class PartMover : public Component {
public:
    PartMover(Node& node, const ModelPart& part)
        : Component(node), motion(part.motion), position(part.position), rotation(part.rotation) {
        // Copies of one model fall out of step by where they stand.
        const Vec3 place = node.Parent()->Position();
        // Read only once, so a parent must stand in its place before its parts are added. At x =
        // 10, z = 0 a copy is 3.7 seconds ahead.
        headStart = std::abs(place.x * 0.37f + place.z * 0.61f);
    }

private:
    void Update() override {
        const double seconds = Clock().Now() + headStart;
        // The fraction is taken in double and only then narrowed, so that motion stays smooth
        // however long the clock has run.
        const auto cycle = float(glm::fract(seconds / motion.period + motion.phase));
        const float wave = std::sin(2 * kPi * cycle);
        const Vec3 spun(glm::mod(glm::dvec3(motion.spin) * seconds, 360.));
        // The bob swings both ways and ends where it began, while the drift grows from 0 to 1 and
        // jumps back. Both follow the part's own axes.
        GetNode().SetLocalPosition(position + rotation * (motion.bob * wave + motion.drift * cycle));
        GetNode().SetLocalRotation(rotation * Euler(spun + motion.swing * wave));
    }

    PartMotion motion;
    Vec3 position;
    Quat rotation;
    float headStart; ///< seconds
};

void AddRenderers(Node& node, const ModelPart& part, float drawDistance) {
    node.Add<MeshRenderer>(part.surfaces).drawDistance = drawDistance;
    if (!part.details.empty()) node.Add<MeshRenderer>(part.details).drawDistance = std::min(drawDistance, kDetailDistance);
}

} // namespace

std::shared_ptr<const Model> LoadModel(const std::string& name, ModelLook look) {
    const auto load = [&](int variant) {
        return Content().Cached<Model>(fmt::format("{} {} {}", name, variant, look.night), [&] {
            return ReadModel(kModels.Find(name), {variant, look.night});
        });
    };
    // How many variants there are is known only once the model has been read, so variant 0 comes
    // first. Of 3 variants, a look that asks for 7 gets 1.
    const std::shared_ptr<const Model> first = load(0);
    return look.variant % first->variants == 0 ? first : load(look.variant % first->variants);
}

std::shared_ptr<const Model> LoadModel(const Json& name, ModelLook look) {
    // Called only for its error, which points to the place in content that holds the name.
    kModels.Find(name);
    return LoadModel(name.As<std::string>(), look);
}

Node& AddModel(Node& parent, const Model& model, float drawDistance) {
    Node& body = parent.AddChild("Model");
    AddRenderers(body, model.parts.front(), drawDistance);
    AddMovingParts(body, model, drawDistance);
    return body;
}

void AddMovingParts(Node& body, const Model& model, float drawDistance) {
    // Runs in step with the model's parts, so that `parent` can index it; a parent must therefore
    // come before its children.
    std::vector<Node*> nodes{&body};
    for (const ModelPart& part : std::span(model.parts).subspan(1)) {
        Node& node = *nodes.emplace_back(&nodes[part.parent]->AddChild(part.name, part.position, part.rotation));
        AddRenderers(node, part, drawDistance);
        if (part.motion.Moves()) node.Add<PartMover>(part);
    }
}

} // namespace ribbon::art
