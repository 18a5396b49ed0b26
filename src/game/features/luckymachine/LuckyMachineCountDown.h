#pragma once

#include "engine/ui/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/features/luckymachine/DataLuckyMachine.h"

namespace ribbon {

/// The time that the lucky event has left, on the home screen's lucky button, with the coins held below it. It keeps
/// the event's running flag: on while it counts, off once the time is up or when the clock stands before the start.
class LuckyMachineCountDown : public Widget {
public:
    /// `objIcon` is the button that it sits on, shown and hidden with it.
    LuckyMachineCountDown(Widget& parent, std::string name, Widget& objIcon);

    void SetActive(bool isActive);
    /// A new event begins now, or today's goes on.
    void StartCountDown(bool isNew);
    void StopTimer();
    /// The coin slots: those held, the next one to take, and no more.
    void ShowCoin();

    float RemainingTime() const { return remainingTime; }

    /// Hours, minutes and seconds, such as 01:02:05 or 00:00:59.
    static std::string TimeText(double seconds);

private:
    Routine UpdateCountdown();
    void Stop();

    Text txtTime{*this, "txtTime"};
    Widget& objIcon;
    List<Animator> listIconCoin{*this, "listIconCoin"};
    float remainingTime = -1; ///< seconds
    TaskHandle timer;
};

} // namespace ribbon
