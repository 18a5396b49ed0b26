#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// The two gift buttons that home and the garage carry from the third stage on: the reward bar, shown while a race
/// has earned it a step or its reward waits, and the reward boxes, shown while a set of them is due. Each badge counts
/// what is waiting.
class GiftButtons : public Widget {
public:
    GiftButtons(Widget& parent, std::string name);

    /// Shows each button as what is due now says.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    Button btnRewardProgress{*this, "btnRewardProgress", [this] { OnClickRewardProgress(); }};
    Group objNotiRewardProgress{btnRewardProgress, "objNotiRewardProgress"};
    Button btnLevelReward{*this, "btnLevelReward", [this] { OnClickLevelReward(); }};
    Group objNotiLevelReward{btnLevelReward, "objNotiLevelReward"};

    void OnClickRewardProgress();
    void OnClickLevelReward();
};

} // namespace ribbon
