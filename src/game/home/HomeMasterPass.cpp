// The home screen's ways into the season pass: its button and badge, and the two steps of the arrival chain that open
// the pass after a race and the ended season's rewards.

#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/dailyreward/UIDailyReward.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/masterpass/PopupMasterPassReceive.h"
#include "game/features/masterpass/UIMasterPass.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "game/home/HomeUI.h"
#include "game/ui/UIManager.h"

namespace ribbon {

bool HomeUI::IsMasterPassOpen() {
    const DataUserManager& user = DataUserManager::Instance();
    return user.isShowMasterPass && DataLevelManager::Instance().level > user.levelUnlock.levelUnlockMasterPass;
}

void HomeUI::NotiMasterPass() {
    notiMasterPass.SetActive(DataMasterPass::Instance().CheckNoti());
}

void HomeUI::ShowMasterPassWhenDoneLevel() {
    DataMasterPass& pass = DataMasterPass::Instance();
    UIManager& hub = Hub();
    // The login reward, first in the chain, comes first; its closing brings home, and the chain, back.
    if (hub.IsShowing<UIDailyReward>() || hub.IsShowing<UIMasterPass>()) return;
    if (!IsMasterPassOpen() || !pass.isNextLevelEndGame) return;
    AudioManager::Instance().Click();
    hub.Get<UIMasterPass>().Show(false);
    pass.isNextLevelEndGame = false;
}

void HomeUI::ShowPopUpRewardMasterPass() {
    UIManager& hub = Hub();
    DataMasterPass& pass = DataMasterPass::Instance();
    if (IsChainPopupShowing() || hub.IsShowing<PopupMasterPassReceive>()) return;
    if (DataSpecialDealManager::Instance().isShowDeal) return;
    // The clock may end the season here, or begin the next one when nothing of the last is left to hand out.
    if (!DataUserManager::Instance().isShowMasterPass || pass.HasTimeMasterPass()) return;
    const DataUserMasterPass& season = pass.dataUser;
    if (season.isPurchase && pass.GetFreeCanReceive().empty() && pass.GetPurchaseCanReceive().empty()) return;
    if (!season.canShowReward || season.currentLevel <= 0) return;
    hub.Get<PopupMasterPassReceive>().Show();
    hub.isShowReceiveMasterPass = true;
}

void HomeUI::OnClickMasterPass() {
    AudioManager::Instance().Click();
    Hub().Get<UIMasterPass>().Show(true);
}

} // namespace ribbon
