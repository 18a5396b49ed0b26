/*
 * Fills the reel's cells with random goods, spins them and stops on the drawn reward.
 * InitRollReward must come before Play, because it refills the reward's cell, number 0, as well;
 * Play then writes the reward there and starts the sound and the scroll. The end of the roll stops
 * the sounds and calls the caller's callback once.
 */
#include "game/features/chests/UIRollRewardChest.h"

#include "engine/math/Random.h"
#include "game/core/AudioManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataWheelManager.h"
#include "game/data/Rewards.h"
#include "game/features/luckymachine/SlotBar.h"

namespace ribbon {
namespace {

constexpr float kSlotSoundSeconds = 3; ///< the longest the ratchet of the reel may go on

/// A random item of a catalogue from `first` on, for a cell that shows one.
template <class Catalogue>
std::string RandomPicture(const Catalogue& catalogue, int first) {
    // With nothing from `first` on, Get(first) answers instead, so the random range is never
    // empty; its upper end is excluded.
    const auto& items = catalogue.Items();
    const int count = static_cast<int>(items.size());
    if (count <= first) return catalogue.Get(first).Picture();
    return std::next(items.begin(), Rng().Range(first, count))->second.Picture();
}

} // namespace

void ItemRollRewardChest::InitRandom() {
    InitRandom(Rng().Range(0, kIcons), Rng().Range(1, kIcons));
}

// Goods count from 1, so icon 10 gives 11, the wheel. Icon 3 would give 4, the car, and is turned
// into 5, the skin, which icon 4 gives too: a skin comes up twice as often as another kind.
void ItemRollRewardChest::InitRandom(int icon, int multiple) {
    // A car is only ever the reward's.
    shown = static_cast<Goods>((icon == 3 ? 4 : icon) + 1);
    switch (shown) {
        case Goods::wheel: imgIcon.SetSource(RandomPicture(DataWheelManager::Instance(), 0)); break;
        case Goods::neon: imgIcon.SetSource(RandomPicture(DataNeonManager::Instance(), 1)); break;
        case Goods::skin: imgIcon.SetSource(RandomPicture(CarSkinDatabaseManager::Instance(), 0)); break;
        default: imgIcon.SetSource(IconOf(shown)); break;
    }
    txtAmount.SetActive(true);
    txtAmount.SetText(ItemSlotBar::AmountText(shown == Goods::cash ? 10 * multiple : multiple));
}

void ItemRollRewardChest::InitReward(const RewardItem& reward) {
    shown = reward.type;
    imgIcon.SetSource(RewardPicture(reward));
    txtAmount.SetActive(reward.type != Goods::car);
    txtAmount.SetText(ItemSlotBar::AmountText(reward.amount));
}

UIRollRewardChest::UIRollRewardChest(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    Set("scroll", 0.f);
}

void UIRollRewardChest::InitRollReward() {
    for (ItemRollRewardChest& cell : cells) cell.InitRandom();
}

void UIRollRewardChest::Play(const RewardItem& drawn, Action done) {
    reward = drawn;
    onDone = std::move(done);
    OnSetUiReward();
    AudioManager::Instance().StartSlotMachine(kSlotSoundSeconds);
    // Round and round, slowing, to rest with the reward's cell in the middle.
    rolling = Animate(Between(
                          0.f, static_cast<float>(kTurns * kCells), kRollSeconds,
                          [this](float scroll) { Set("scroll", scroll); }, Ease::OutCubic))
                  .Unscaled()
                  .OnComplete([this] { OnRollDone(); });
}

void UIRollRewardChest::OnSetUiReward() {
    cells[0].InitReward(reward);
}

void UIRollRewardChest::OnRollDone() {
    // The roll ends at 4 * 12 = 48, which is whole turns, so going back to 0 leaves the same cell
    // in the middle.
    Set("scroll", 0.f);
    AudioManager& audio = AudioManager::Instance();
    audio.StopSlotMachine();
    audio.StopSlotBar();
    // The member is emptied before the call, so a callback that starts another roll keeps the new
    // `onDone` it sets.
    if (Action then = std::exchange(onDone, {})) then();
}

} // namespace ribbon
