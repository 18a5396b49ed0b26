// The figures that stand at the roadside and lash out at it: skeletons chopping with their scythes. Each plays one of
// a few ways of swinging, and each starts a moment after the others, so that a row of them never moves in step.
#include <fmt/format.h>

#include "art/sound/SoundLibrary.h"
#include "engine/animation/NodeAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/race/RaceTags.h"
#include "game/race/hazards/DelayAnimation.h"
#include "game/race/hazards/HazardPlace.h"
#include "game/race/hazards/HazardReturn.h"
#include "game/race/hazards/SkeletonAnim.h"
#include "game/race/props/PropClip.h"
#include "game/race/track/RoadLayout.h"

namespace ribbon {
namespace {

constexpr float kPoleHeight = 0.95f; ///< metres above the road of what a figure swings
constexpr float kPoleThick = 0.5f;   ///< metres, of the box that wrecks a car
constexpr float kModelReach = 3.8f;  ///< metres from its pivot up to the tip of what the model's "Arm" holds
constexpr float kNearest = 4.8f;     ///< metres from the middle of the road that a swing reaches at most
constexpr float kFromBarrier = 0.9f; ///< metres inside the barrier at which a figure stands, unless told otherwise

/// A way of swinging: the share of the swing, from resting (0) to reaching over the road (1), at moments of one
/// round, eased between them. The swing sound starts every reach.
struct Swing {
    float seconds;                             ///< of one round
    std::vector<std::pair<float, float>> keys; ///< (seconds into the round, share), in order
};

// 0: chops once and draws back slowly; 1: two quick chops; 2: a slow swing held over the road.
const std::vector<Swing> kSwings{
    {2.4f, {{0, 0}, {0.3f, 0}, {0.9f, 1}, {1.4f, 1}, {2.2f, 0}, {2.4f, 0}}},
    {3.0f, {{0, 0}, {0.45f, 1}, {0.9f, 0}, {1.35f, 1}, {1.8f, 0}, {3.0f, 0}}},
    {3.6f, {{0, 0}, {1.4f, 1}, {2.2f, 1}, {3.2f, 0}, {3.6f, 0}}},
};

// The skeleton's scythe comes down from upright to across the road, and its head turns to the road.
const PropClip kChop{
    {.part = "Arm", .turn = {-90, 0, 0}, .seconds = 1, .ease = Ease::Linear},
    {.part = "Head", .turn = {-12, 30, 0}, .seconds = 1, .ease = Ease::Linear},
};

float ShareAt(const Swing& swing, float time) {
    for (size_t i = 1; i < swing.keys.size(); ++i) {
        const auto [from, start] = swing.keys[i - 1];
        const auto [to, end] = swing.keys[i];
        if (time > to) continue;
        return glm::mix(start, end, Eased(Ease::InOutQuad, (time - from) / std::max(to - from, 1e-3f)));
    }
    return swing.keys.back().second;
}

} // namespace

void AddFigures(const HazardPlace& place) {
    place.Allow({"count", "every", "variants", "delay", "reach", "clip"});
    const int count = int(place.Number("count", 3, 1, 8));
    const float every = place.Number("every", 12, 4, 60);
    const float side = place.thing.offset < 0 ? -1.f : 1.f;
    const float standAt =
        place.Entry().Has("offset") ? std::abs(place.thing.offset) : place.width + kShoulder - kFromBarrier;
    // What swings reaches as near the middle as it may, unless the entry gives its length.
    const float reach = place.Number("reach", standAt - kNearest, 1, 8);
    if (standAt - reach < kNearest - 0.01f)
        place.Entry()["reach"].Fail(fmt::format("reaches nearer the middle than {} m", kNearest));
    const auto variants = place.Entry().Get("variants", std::vector<int>{0, 1, 2});
    if (variants.empty() || std::ranges::any_of(variants, [](int v) { return v < 0 || v >= int(kSwings.size()); }))
        place.Entry()["variants"].Fail(fmt::format("must list ways of swinging, 0 to {}", kSwings.size() - 1));
    const Vec2 delay = place.Range("delay", {0.1f, 1.5f});
    const PropClip clip = place.Entry().Has("clip") ? place.Entry()["clip"].As<PropClip>() : kChop;
    const auto look = place.Model("model", "Hazards/skeleton");
    const auto rattle = art::Sound("Hazards/Rattle");
    place.root.Add<HazardReturn>();

    for (int i = 0; i < count; ++i) {
        // The root stands at the entry's offset; each figure faces the middle of the road, its scythe upright.
        const Vec3 at{side * standAt - place.thing.offset, 0, float(i) * every};
        Node& figure =
            place.root.AddChild(fmt::format("Figure_{}", i), at, glm::angleAxis(glm::radians(90.f * side), kUp));
        Node& shown = art::AddModel(figure, *look);
        Node* arm = FindPart(shown, "Arm");
        if (!arm) place.Entry()["hazard"].Fail("its model has no part \"Arm\" that swings");
        // The whole arm goes when a shield smashes it, and comes back with the rest.
        arm->SetLocalScale({1, reach / kModelReach, 1});
        AddDeadly(*arm, BoxShape{{kPoleThick, kModelReach, kPoleThick}}, {0, kModelReach / 2, 0}, true);
        AddZone(figure, {1.5f, 2, reach + 1}, {0, kPoleHeight, -reach / 2});
        AddLiveEffect(figure, "Wisps", {0, 1.4f, 0});
        AudioSource& sound = AddHazardSound(figure, "Hazards/Rattle");

        auto& animator = shown.Add<NodeAnimator>(NodeAnimator::Pace::FixedSteps);
        const auto pose = PoseOf(shown, clip, place.Entry());
        // Resting, it takes up the way of swinging that its parameter names.
        animator.AddState("Idle").Pose([pose](float) { pose(0); }).At(0, [&animator] {
            animator.Play(fmt::format("Ske{}", int(animator.Parameter("Ske"))));
        });
        for (size_t way = 0; way < kSwings.size(); ++way) {
            const Swing& swing = kSwings[way];
            AnimationState& state = animator.AddState(fmt::format("Ske{}", way), swing.seconds).Loop();
            state.Pose([pose, &swing](float progress) { pose(ShareAt(swing, progress * swing.seconds)); });
            for (size_t key = 1; key < swing.keys.size(); ++key) {
                if (swing.keys[key - 1].second == 0 && swing.keys[key].second > 0)
                    state.At(swing.keys[key - 1].first, [&sound, rattle] { sound.PlayOneShot(rattle); });
            }
        }
        animator.SetDefault("Idle");
        shown.Add<SkeletonAnim>(animator).num = variants[size_t(i) % variants.size()];
        auto& held = shown.Add<DelayAnimation>(animator);
        held.isRandom = true;
        held.timeMinRandom = delay.x;
        held.timeMaxRandom = delay.y;
    }
}

} // namespace ribbon
