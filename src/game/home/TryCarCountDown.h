#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// The home screen's button of the test-drive offer, which shows how long the offer lasts and hides when it is over.
class TryCarCountDown : public Button {
public:
    static constexpr int kCountdownTime = 300; ///< seconds that the offer lasts

    TryCarCountDown(Widget& parent, std::string name, Action onClick);

    /// A new offer begins now, or the one begun before goes on.
    void StartCountDown(bool isNew);
    void StopTimer();
    /// Seconds left, as last shown.
    int RemainingTime() const { return remainingTime; }

    /// Such as 05:00 or 00:59.
    static std::string TimeText(int seconds);

private:
    Routine Tick();
    void OnCountdownEnd();

    Text txtTime{*this, "txtTime"};
    int remainingTime = -1;
    TaskHandle timer;
};

} // namespace ribbon
