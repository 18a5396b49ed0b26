/*
 * Counts the event down once a second and switches its running flag. StartCountDown works out the
 * time left, sets the flag, shows the widget and starts the UpdateCountdown routine, which calls
 * Stop when the time has run out. The start and length live in DataLuckyMachine, so
 * `remainingTime` is only a derived value.
 */
#include "game/features/luckymachine/LuckyMachineCountDown.h"

#include <fmt/format.h>

namespace ribbon {

LuckyMachineCountDown::LuckyMachineCountDown(Widget& parent, std::string name, Widget& objIcon)
    : Widget(parent, std::move(name)), objIcon(objIcon) {
    for (int slot = 0; slot < DataLuckyMachine::kCoinsToPlay; ++slot) {
        Animator& coin = listIconCoin.Add();
        coin.AddState("Idle");
        coin.AddState("Next", 1.2f).Loop();
        coin.SetDefault("Idle");
    }
}

void LuckyMachineCountDown::SetActive(bool isActive) {
    Widget::SetActive(isActive);
    objIcon.SetActive(isActive);
}

std::string LuckyMachineCountDown::TimeText(double seconds) {
    // Whole seconds, never below none, and far from overflowing however long an event was made to last.
    const long long s = static_cast<long long>(std::clamp(seconds, 0.0, 1e12));
    // Fractions are cut off and hours do not wrap: 3725.9 gives 01:02:05 and 360000 gives
    // 100:00:00.
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
}

void LuckyMachineCountDown::StartCountDown(bool isNew) {
    StopTimer();
    DataLuckyMachine& lucky = DataLuckyMachine::Instance();
    // Stored before the routine starts, because each tick derives the time left from this start.
    if (isNew) lucky.SetTimeCountDownLuckyMachine();
    const float length = lucky.configEvent.timeExist;
    // With a length of 1800, a start at 12:00 seen at 12:10 leaves 1200 and goes on; seen at 11:50
    // it gives 2400, more than the whole length.
    remainingTime = isNew ? length : static_cast<float>(lucky.TimeLeft().TotalSeconds());
    // An event whose start lies ahead means that the clock was set back: it is not trusted, and no coin is laid.
    if (remainingTime > length) return Stop();
    lucky.isActiveEvent = true;
    SetActive(true);
    ShowCoin();
    timer = Run(UpdateCountdown());
}

Routine LuckyMachineCountDown::UpdateCountdown() {
    for (;;) {
        // Read afresh instead of lowered by one, so that late ticks add no drift.
        remainingTime = static_cast<float>(DataLuckyMachine::Instance().TimeLeft().TotalSeconds());
        txtTime.SetText(TimeText(remainingTime));
        if (remainingTime <= 0) co_return Stop();
        co_await UnscaledSeconds(1);
    }
}

// Leaves the running flag and the visibility as they are; Stop changes those as well.
void LuckyMachineCountDown::StopTimer() {
    timer.Stop();
}

void LuckyMachineCountDown::Stop() {
    StopTimer();
    SetActive(false);
    DataLuckyMachine::Instance().isActiveEvent = false;
}

void LuckyMachineCountDown::ShowCoin() {
    const int held = DataLuckyMachine::Instance().numberCoinLuckyMachine;
    for (int slot = 0; slot < listIconCoin.Count(); ++slot) {
        Animator& coin = listIconCoin[slot];
        // With one coin held, slot 0 rests in Idle, slot 1 plays Next and slot 2 is hidden; with
        // three held, no slot plays Next.
        coin.SetActive(slot <= held);
        if (slot <= held) coin.Play(slot < held ? "Idle" : "Next");
        coin.Set("held", slot < held);
    }
}

} // namespace ribbon
