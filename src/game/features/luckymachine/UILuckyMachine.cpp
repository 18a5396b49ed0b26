/*
 * Runs an opening of the slot machine from spent coins to the way home. OnClickSpin starts the
 * reels one after another, and the stop of the last leads to OnSpinDone, which pays, and then to
 * FlyRewards, which shows the goods and gives input back. `listReward` is the single source for
 * the reels, the payment and the flight, so it must not change while a spin is under way.
 * `isSpinning` guards that whole stretch.
 */
#include "game/features/luckymachine/UILuckyMachine.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kOpenFillDelay = 0.01f; ///< seconds
// Has to fall after the last reel has started, at 0.4 s with two gaps of 0.2, and before the first
// one stops at 2.1 s; otherwise symbols would change on a reel that stands still.
constexpr float kSpinFillDelay = 0.5f;  ///< into a spin, while the reels blur
constexpr float kReelGap = 0.2f;        ///< between the starts of two reels
constexpr float kPayDelay = 0.5f;       ///< from the stop to the pay-out
constexpr float kBannerSeconds = 1;     ///< that the banner of a triple holds
constexpr float kLightDelay = 0.3f;
constexpr float kLightSeconds = 4;
constexpr float kShakeSeconds = 3;
constexpr float kFastLight = 12; ///< against 1 at rest
constexpr float kHardShake = 12;
constexpr float kRatchetSeconds = 3; ///< the longest gap of the reels' ratchet

DataLuckyMachine& Lucky() {
    return DataLuckyMachine::Instance();
}

int PlayerLevel() {
    return DataLevelManager::Instance().level;
}

} // namespace

UILuckyMachine::UILuckyMachine() : SingletonAbstract("UILuckyMachine") {
    animLight.AddState("Idle");
    animLight.SetDefault("Idle");
    animLight.SetParameter("SpeedLight", 1);
    animVibration.AddState("Idle");
    animVibration.AddState("Vibration", kShakeSeconds);
    animVibration.SetDefault("Idle");
}

void UILuckyMachine::Show() {
    DataLuckyMachine& lucky = Lucky();
    // The coins are spent and saved before anything is shown, so closing the game during the
    // opening does not bring them back.
    lucky.numberCoinLuckyMachine = 0;
    lucky.SaveLuckyMachine();
    isFirstOpen = true;
    isSpinning = false;
    countSpin = kSpins;
    ChooseResult(kOpenFillDelay);
    RefreshSpins();
    for (SlotBar& reel : slotBars) reel.SetWinner(false);
    // The goods fly to the top bar.
    Hub().ShowUIInfoUser();
    PlayIn(Mask::Held);
    isRewardSpinAds = false;
    FirebaseCtrl::Instance().LogEventLuckyMachine(PlayerLevel(), ActionLuckyMachine::open);
}

void UILuckyMachine::ChooseResult(float fillDelay) {
    // The result is fixed at once and only the filling of the cells waits. The draw also moves the
    // saved count towards the next sure triple, so call this once for each spin.
    listReward = Lucky().ChooseResult();
    filling = AfterUnscaled(fillDelay, [this] {
        for (int reel = 0; reel < DataLuckyMachine::kReels; ++reel) slotBars[reel].Init(listReward[reel]);
    });
}

void UILuckyMachine::RefreshSpins() {
    const bool hasSpins = countSpin > 0;
    txtSpin.SetText(fmt::format("X{}", std::max(countSpin, 0)));
    txtSpin.SetActive(hasSpins);
    btnSpin.SetActive(hasSpins);
    objGroupButton.SetActive(!hasSpins);
}

void UILuckyMachine::OnClickSpin() {
    // Without the `isSpinning` test a second click could replace `listReward` before the first
    // spin has been paid, as `countSpin` falls only when the reels stop.
    if (countSpin <= 0 || isSpinning || !IsOpen()) return;
    isSpinning = true;
    UIManager& hub = Hub();
    hub.ShowMaskBlock();
    AudioManager& audio = AudioManager::Instance();
    audio.Click();
    audio.StartSlotMachine(kRatchetSeconds);
    for (SlotBar& reel : slotBars) reel.SetWinner(false);
    reels.clear();
    for (int index = 0; index < DataLuckyMachine::kReels; ++index) {
        // All reels turn for the same time, so the one that starts last stops last: starts at 0,
        // 0.2 and 0.4 s give stops at 2.1, 2.3 and 2.5 s. Only that reel carries the callbacks,
        // which makes OnSpinDone run once a spin.
        const bool last = index == DataLuckyMachine::kReels - 1;
        reels.push_back(AfterUnscaled(kReelGap * float(index), [this, index, last] {
            if (!last) return slotBars[index].Play({});
            slotBars[index].Play([this] { OnSpinDone(); }, [] { AudioManager::Instance().StopSlotMachine(); });
        }));
    }
    StartCabinetShow();
    // The first spin shows the result chosen at the opening; every later one gets its own while the reels blur.
    if (!std::exchange(isFirstOpen, false)) ChooseResult(kSpinFillDelay);
    // Logged for spins paid with coins; once an ad has granted spins, the flag stays set until the
    // next opening.
    if (!isRewardSpinAds) {
        FirebaseCtrl::Instance().LogEventLuckyMachineStatus(PlayerLevel(), ActionLuckyMachine::spin_noads);
    }
}

void UILuckyMachine::StartCabinetShow() {
    lightDelay = AfterUnscaled(kLightDelay, [this] {
        light = Animate(Between(kFastLight, 1.f, kLightSeconds, [this](float speed) {
                    animLight.SetParameter("SpeedLight", speed);
                })).Unscaled();
    });
    // The shake starts with the pull and the lights follow 0.3 s later. The strength fades over
    // `kShakeSeconds`, which is also the length of the Vibration state, so change both through
    // that constant.
    animVibration.Play("Vibration");
    shake = Animate(Between(kHardShake, 1.f, kShakeSeconds,
                            [this](float strength) { animVibration.SetParameter("Vibration", strength); }))
                .Unscaled()
                .OnComplete([this] { animVibration.Play("Idle"); });
}

void UILuckyMachine::OnSpinDone() {
    --countSpin;
    // After the last spin this brings up the ad and leave buttons while the goods have yet to fly,
    // which is why their handlers test `isSpinning` too.
    RefreshSpins();
    // Paid the moment the reels stand still, so that nothing that follows can lose it; the show comes after.
    DataLuckyMachine::Pay(listReward);
    const int factor = DataLuckyMachine::Factor(listReward);
    for (int reel = 0; reel < DataLuckyMachine::kReels; ++reel) {
        slotBars[reel].SetWinner(listReward[reel].type != Goods::none);
    }
    if (factor > 1) {
        // The banner takes 0.6 s to come, 1 s to hold and 0.3 s to go, so a triple's goods leave
        // about 2.4 s after the stop, against 0.5 s for other results.
        bonusSlot.Show(kBannerSeconds,
                       [this, factor] { AfterUnscaled(kPayDelay, [this, factor] { FlyRewards(factor); }); });
    } else {
        AfterUnscaled(kPayDelay, [this, factor] { FlyRewards(factor); });
    }
}

void UILuckyMachine::FlyRewards(int factor) {
    int last = -1;
    for (int reel = 0; reel < DataLuckyMachine::kReels; ++reel) {
        // Finds the last reel that pays, since the closing action must hang on exactly one flight.
        // For a symbol followed by two blanks that is reel 0; taking reel 2 would leave the mask
        // up.
        if (listReward[reel].type != Goods::none) last = reel;
    }
    const auto done = [this] {
        isSpinning = false;
        Hub().HideMaskBlock();
    };
    // ChooseResult does not give three blanks, but with nothing to fly this still releases the
    // input.
    if (last < 0) return done();
    UIInfoUser& bar = Hub().Get<UIInfoUser>();
    AudioManager::Instance().Goods();
    for (int reel = 0; reel <= last; ++reel) {
        const RewardLuckyMachine& reward = listReward[reel];
        if (reward.type == Goods::none) continue;
        // The amount repeats the factor that Pay applied, so that the flight shows what was given:
        // 50 in a triple flies as 100 from each reel.
        bar.AnimationAddItem(reward.amount * factor, slotBars[reel].GetRectReward(), reward.type, 1, -1,
                             reel == last ? Action(done) : Action());
    }
}

void UILuckyMachine::OnClickAds() {
    if (countSpin > 0 || isSpinning || !IsOpen()) return;
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowReward(*this, [this] {
        isRewardSpinAds = true;
        // Set, not added: the guard above lets an ad start only with no spins left. The next pull
        // then draws a new result, because the one chosen at the opening has been used.
        countSpin = kSpins;
        RefreshSpins();
        FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, AdPosRw::spin_lucky_machine);
    });
}

void UILuckyMachine::OnClickNoThanks() {
    // Leaving waits until the goods have landed, because the flights start from this screen's
    // reels and the last one lowers the mask.
    if (isSpinning || !IsOpen()) return;
    AudioManager::Instance().Click();
    PlayOut(Mask::Held);
}

void UILuckyMachine::OnHideDone() {
    Hub().ShowHome();
}

} // namespace ribbon
