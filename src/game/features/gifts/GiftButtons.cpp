#include "game/features/gifts/GiftButtons.h"

#include "game/data/DataMapManager.h"
#include "game/features/rewardprogress/DataRwProcessManager.h"
#include "game/features/rewardprogress/RwProcessUI.h"
#include "game/raceflow/levelreward/UILevelRW.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

/// The first stage number at which the gifts are offered.
constexpr int kFirstGiftStage = 3;

} // namespace

GiftButtons::GiftButtons(Widget& parent, std::string name) : Widget(parent, std::move(name)) {}

void GiftButtons::Refresh() {
    const bool open = DataMapManager::Instance().GetLevelUnlockItem() >= kFirstGiftStage;
    const DataRwProcessManager& bar = DataRwProcessManager::Instance();
    const int steps = bar.IsFull() ? 1 : bar.StepsDue();
    const int sets = UILevelRW::SetsDue();
    btnRewardProgress.SetActive(open && steps > 0);
    objNotiRewardProgress.Set("count", steps);
    btnLevelReward.SetActive(open && sets > 0);
    objNotiLevelReward.Set("count", sets);
}

void GiftButtons::OnClickRewardProgress() {
    // A second tap before the gift has taken over finds nothing more due.
    if (!DataRwProcessManager::Instance().IsDue() || Hub().IsShowing<RwProcessUI>()) return;
    Hub().OpenRewardProgress();
}

void GiftButtons::OnClickLevelReward() {
    if (UILevelRW::SetsDue() <= 0 || Hub().IsShowing<UILevelRW>()) return;
    Hub().OpenLevelReward();
}

} // namespace ribbon
