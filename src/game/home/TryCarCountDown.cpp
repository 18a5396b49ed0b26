/*
 * Runs the offer's countdown from a start time kept in DataTryCarManager, so an offer already
 * begun goes on by the clock. The button and the manager's isShowing flag are switched on and off
 * together.
 */
#include "game/home/TryCarCountDown.h"

#include <fmt/format.h>

#include "game/home/DataTryCarManager.h"

namespace ribbon {

TryCarCountDown::TryCarCountDown(Widget& parent, std::string name, Action onClick)
    : Button(parent, std::move(name), std::move(onClick)) {
    SetActive(false);
}

void TryCarCountDown::StartCountDown(bool isNew) {
    StopTimer();
    DataTryCarManager& tryCars = DataTryCarManager::Instance();
    if (isNew) {
        tryCars.SetTimeCountDown();
        remainingTime = kCountdownTime;
    } else {
        const double since = (DateTime::Now() - tryCars.GetTimeCountDown()).TotalSeconds();
        // With 100 seconds gone this gives 200. The clamp keeps the cast within int and still
        // tells the two ends apart: -1 for an offer long over, 301 for a start far ahead.
        remainingTime = static_cast<int>(std::clamp<double>(kCountdownTime - since, -1, kCountdownTime + 1));
    }
    // A start that lies ahead means that the clock was set back: the offer is not trusted.
    if (remainingTime > kCountdownTime) return OnCountdownEnd();
    SetActive(true);
    tryCars.isShowing = true;
    timer = Run(Tick());
}

Routine TryCarCountDown::Tick() {
    for (;;) {
        // Counting comes before showing, so a fresh 300 first reads 04:59.
        --remainingTime;
        txtTime.SetText(TimeText(remainingTime));
        if (remainingTime <= 0) co_return OnCountdownEnd();
        co_await Seconds(1);
    }
}

void TryCarCountDown::StopTimer() {
    timer.Stop();
}

void TryCarCountDown::OnCountdownEnd() {
    StopTimer();
    SetActive(false);
    DataTryCarManager::Instance().isShowing = false;
}

std::string TryCarCountDown::TimeText(int seconds) {
    seconds = std::max(0, seconds);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace ribbon
