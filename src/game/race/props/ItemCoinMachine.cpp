#include "game/race/props/ItemCoinMachine.h"

#include "engine/animation/NodeAnimator.h"
#include "engine/physics/Collider.h"
#include "game/core/AudioManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"

namespace ribbon {
namespace {

constexpr float kRewardSeconds = 0.4f;
const Vec3 kLeap{0, 7, 45}; ///< metres: far enough ahead to stay in view of a car at speed

} // namespace

ItemCoinMachine::ItemCoinMachine(Node& node, Collider& collider, Node& coin)
    : Component(node), collider(collider), anim(coin.Add<NodeAnimator>()) {
    anim.AddState("CoinReward", kRewardSeconds)
        .Pose([&coin, rest = coin.LocalPosition()](float progress) {
            coin.SetLocalPosition(rest + kLeap * progress);
            coin.SetLocalScale(Vec3(1 - 0.95f * progress * progress));
        })
        .OnEnd([this] { OnDone(); });
}

void ItemCoinMachine::GetCoin() {
    // The slot machine's stop, as the coin drops into it; a bare track has no sound hub.
    if (AudioManager* audio = AudioManager::Find()) audio->StopSlotBar();
    anim.Play("CoinReward");
    collider.SetEnabled(false);
}

void ItemCoinMachine::OnDone() {
    if (const DataLuckyMachine* lucky = DataLuckyMachine::Find()) lucky->coinShown();
    GetNode().SetActive(false);
}

} // namespace ribbon
