#pragma once

#include "engine/time/DateTime.h"
#include "engine/ui/Widgets.h"

namespace ribbon {

/// A text that counts down the days to a date while it is shown.
class TimerMasterPass : public Text {
public:
    /// In the format, {0} stands for the days, {1} for the hours and {2} for the minutes.
    TimerMasterPass(Widget& parent, std::string name, std::string textFormat = "{0}d {1}h {2}m")
        : Text(parent, std::move(name)), textFormat(std::move(textFormat)) {}

    /// `action` runs once, in the first frame in which the date has come.
    void Init(DateTime end, Action action = {});
    /// Stops counting, and shows `text` in place of the time.
    void Stop(std::string text);

private:
    void Update() override;

    std::string textFormat;
    std::optional<DateTime> endDate; ///< while counting
    Action onTimeOut;
};

} // namespace ribbon
