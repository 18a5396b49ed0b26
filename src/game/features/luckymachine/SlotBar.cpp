#include "game/features/luckymachine/SlotBar.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/Rewards.h"

namespace ribbon {
namespace {

constexpr float kFastest = 4; ///< turning speed at the pull, against 1 at the end
/// The cell the reel stands on before its first turn, away from the one it will stop on.
constexpr int kRestBeforeTurn = DataLuckyMachine::kCellsPerReel / 2;

/// The picture of a blank.
constexpr const char* kBlankIcon = "slot_blank";

} // namespace

ItemSlotBar::ItemSlotBar(Widget& parent, std::string name) : Widget(parent, std::move(name)) {}

std::string ItemSlotBar::AmountText(int amount) {
    return amount <= 9 ? fmt::format("0{}", amount) : std::to_string(amount);
}

void ItemSlotBar::Init(const RewardLuckyMachine& entry) {
    const bool blank = entry.type == Goods::none;
    objGlow.SetActive(!blank);
    rectIcon.Init(blank ? kBlankIcon : RewardPicture(entry), AmountText(entry.amount), !blank);
    Set("blank", blank);
}

SlotBar::SlotBar(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    animator.AddState("Idle");
    animator.AddState("SlotBar", kTurnSeconds)
        .OnTrigger("SlotBar")
        .At(kSoundEndSeconds, [this] { OnEndSound(); })
        .OnEnd([this] { OnDone(); });
    animator.SetDefault("Idle");
    Set("from", kRestBeforeTurn);
}

void SlotBar::Init(const RewardLuckyMachine& stop) {
    reward = stop;
    const std::vector<RewardLuckyMachine> symbols = DataLuckyMachine::Instance().ReelAround(stop);
    for (int cell = 0; cell < itemSlotBars.Count(); ++cell) itemSlotBars[cell].Init(symbols.at(cell));
}

void SlotBar::Play(Action done, Action endSound) {
    onDone = std::move(done);
    onEndSound = std::move(endSound);
    SetWinner(false);
    speedAnim = kFastest;
    animator.SetParameter("SpeedSlotBar", speedAnim);
    animator.SetTrigger("SlotBar");
    slowing = Animate(Between(kFastest, 1.f, kSlowSeconds, [this](float speed) {
                  speedAnim = speed;
                  animator.SetParameter("SpeedSlotBar", speed);
              })).Unscaled();
}

void SlotBar::OnEndSound() {
    if (Action action = std::exchange(onEndSound, {})) action();
}

void SlotBar::OnDone() {
    // From here on it rests on the cell it stopped on.
    Set("from", 0);
    if (AudioManager* audio = AudioManager::Find()) audio->StopSlotBar();
    if (Action action = std::exchange(onDone, {})) action();
}

} // namespace ribbon
