/*
 * Stages a still of one particle effect: level ground with a grey strip, a red block on it, the
 * effect behind the block and a camera looking on. The picture's two arguments choose the effect
 * and the seconds it has run.
 */
#include "art/EffectPictures.h"

#include "art/MeshBuilder.h"
#include "engine/core/Strings.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/PictureStudio.h"
#include "engine/graphics/Stage.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Node.h"

namespace ribbon::art {
namespace {

Camera& SetUp(Node& set, std::span<const std::string_view> arguments, float /*aspect*/) {
    if (arguments.size() != 2) throw std::runtime_error("an effect's picture is named effect/<name>/<seconds>");
    set.Add<Stage>(Environment{.disc = {.radius = 2.5f}, .clouds = {.count = 40}, .fog = true});

    MeshBuilder props;
    props.Paint(Color::Hex(0x58a84a)).At({0, -0.2f, 0}).Box({1500, 0.2f, 1500});
    props.Paint(Color::Hex(0x4c5262)).At({0, -0.1f, 0}).Box({12, 0.2f, 1500});
    // Centred at z 2.1 and 4.2 long, the block spans z 0 to 4.2, so the effect at z -0.1 starts
    // just behind its tail.
    props.Paint(Color::Hex(0xe02a2a)).At({0, 0.5f, 2.1f}).BevelledBox({1.9f, 0.8f, 4.2f}, 0.2f);
    set.Add<MeshRenderer>(std::vector<Surface>{{props.Share(), std::make_shared<Material>()}});

    // It points backward from the block's tail, as an exhaust does.
    ParticleEffect& effect = AddEffect(set, arguments[0], {0, 0.2f, -0.1f}, AngleAxis(180, kUp));
    effect.Play();
    // A time that does not parse counts as 0, without an error.
    effect.Advance(ParseNumber<float>(arguments[1]).value_or(0));

    const Vec3 eye(2.5f, 3.4f, -8.5f);
    return set.AddChild("Camera", eye, LookRotation(Vec3(0, 2, 0) - eye)).Add<Camera>(Camera::Target::Viewport);
}

} // namespace

void RegisterEffectPictures() {
    Pictures().Register("effect", SetUp);
}

} // namespace ribbon::art
