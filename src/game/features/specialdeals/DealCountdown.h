#pragma once

#include "engine/time/DateTime.h"
#include "engine/ui/Widgets.h"

namespace ribbon {

/// What is left of a special deal's day, as 05:07:09, on its popup, its shop tile and home's button.
///
/// It reads the clock when it starts and then takes off one second of game time at a time, so a paused game holds it.
/// It stops with one second left: the deals move on at the next start of the game, not at midnight.
class DealCountdown : public Text {
public:
    using Text::Text;

    void StartCountDown();
    TimeSpan Remaining() const { return timeEnd; }

protected:
    void OnDisable() override { timer.Stop(); }

private:
    Routine CountDown();

    TimeSpan timeEnd;
    TaskHandle timer;
};

/// Home's deal button's countdown, which starts whenever the button is shown.
class IconSpecialDealUI : public Widget {
public:
    using Widget::Widget;

private:
    void OnEnable() override { txtTime.StartCountDown(); }

    DealCountdown txtTime{*this, "txtTime"};
};

} // namespace ribbon
