/*
 * Shows the coin count as a short sequence: Show paints the slots and plays the flight for the
 * current count, OnShowDone fills the slot and starts the hold, and OnHideDone takes the counter
 * away. The count is read from DataLuckyMachine, so the new coin must be added there before Show
 * is called.
 */
#include "game/features/luckymachine/UICoinMachine.h"

#include <fmt/format.h>

#include "game/features/luckymachine/DataLuckyMachine.h"

namespace ribbon {
namespace {

constexpr const char* kNameShow = "Show_{}";
// The pictures of an empty slot and of a held coin.
constexpr const char* kImgDisable = "fx/coin_slot";
constexpr const char* kImgEnable = "lucky_coin";

} // namespace

UICoinMachine::UICoinMachine(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    animator.AddState("Idle");
    // State names count coins from 1 while the slots count from 0, hence the `coin - 1`.
    for (int coin = 1; coin <= DataLuckyMachine::kCoinsToPlay; ++coin) {
        animator.AddState(fmt::format(fmt::runtime(kNameShow), coin), kShowSeconds).OnEnd([this, coin] {
            OnShowDone(coin - 1);
        });
        imgItems.Add();
    }
    animator.AddState("Hide", kHideSeconds).OnEnd([this] { OnHideDone(); });
    animator.SetDefault("Idle");
    SetActive(false);
}

void UICoinMachine::Show() {
    const int held = DataLuckyMachine::Instance().numberCoinLuckyMachine;
    // There is no flight state for a count of zero.
    if (held < 1) return;
    for (int coin = 0; coin < imgItems.Count(); ++coin) {
        // The newest coin is still in flight, so its slot stays empty: with 2 held, slot 0 is
        // filled and slot 1 waits for OnShowDone.
        imgItems[coin].SetSource(coin <= held - 2 ? kImgEnable : kImgDisable);
    }
    objCoin.SetActive(true);
    SetActive(true);
    animator.Play(fmt::format(fmt::runtime(kNameShow), held));
}

void UICoinMachine::OnShowDone(int index) {
    objCoin.SetActive(false);
    imgItems[index].SetSource(kImgEnable);
    holding = AfterUnscaled(kHoldSeconds, [this] { animator.Play("Hide"); });
}

void UICoinMachine::OnHideDone() {
    SetActive(false);
}

} // namespace ribbon
