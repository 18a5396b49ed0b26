// Home's offers: the starter pack of the arrival chain, the remove-ads button and the daily discount's button.

#include "engine/data/PreferenceStore.h"
#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/dailydiscount/DataDailyDiscount.h"
#include "game/features/dailydiscount/UIDailyDiscount.h"
#include "game/features/dailyreward/UIDailyReward.h"
#include "game/features/luckymachine/UIPopupLuckyMachine.h"
#include "game/features/offers/UIRemoveAds.h"
#include "game/features/offers/UIStarterPack.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "game/features/tutorials/UITutorial.h"
#include "game/home/HomeUI.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

/// Above this level a later run of the game offers the starter pack once.
constexpr int kStarterPackOtherRunAbove = 3;
/// From this level the remove-ads button shows.
constexpr int kNoAdsFrom = 3;
/// From this level the daily discount's button shows.
constexpr int kDailyDiscountFrom = 7;

} // namespace

void HomeUI::CheckUIStarterPack() {
    DataUserManager& user = DataUserManager::Instance();
    const int level = DataLevelManager::Instance().level;
    if (level == user.levelUnlock.levelUnlockStaterPack && user.CanShowStarterPackFirstSession()) {
        user.isShowStarterPackFristSession = true;
        ShowStarterPackFirstSession();
    }
    if (user.CanShowStarterPackFirstSession() && user.isShowStarterPackSuggestCar) {
        user.isShowStarterPackFristSession = true;
        user.isShowStarterPackSuggestCar = false;
        ShowStarterPackFirstSession();
    }
    if (level > kStarterPackOtherRunAbove && isFirstOpen && !user.isFirstSessionGame)
        user.canShowStartPackOtherSession = true;
    // Held back by another popup, it waits for a later run of the chain before the game closes.
    if (user.canShowStartPackOtherSession) ShowStarterPack();
}

void HomeUI::ShowStarterPackFirstSession() {
    // Only the login reward, a feature's hint and a deal that came by itself hold it back; it may come over the other
    // popups.
    UIManager& hub = Hub();
    if (hub.IsShowing<UIDailyReward>() || hub.IsShowing<UITutorial>() || DataSpecialDealManager::Instance().isShowDeal)
        return;
    hub.Get<UIStarterPack>().Show();
}

void HomeUI::ShowStarterPack() {
    UIManager& hub = Hub();
    DataUserManager& user = DataUserManager::Instance();
    if (IsChainPopupShowing() || hub.IsShowing<UIPopupLuckyMachine>()) return;
    if (DataSpecialDealManager::Instance().isShowDeal || hub.isShowReceiveMasterPass) return;
    if (!user.canShowStartPackOtherSession) return;
    hub.Get<UIStarterPack>().Show();
    user.canShowStartPackOtherSession = false;
}

void HomeUI::CheckUINoAds() {
    icNoAds.SetActive(DataLevelManager::Instance().level >= kNoAdsFrom && Prefs().GetInt("no_ads") == 0);
}

void HomeUI::OnAdsRemoved(const EventData& /*data*/) {
    CheckUINoAds();
}

void HomeUI::OnClickNoAds() {
    AudioManager::Instance().Click();
    Hub().Get<UIRemoveAds>().Show();
}

void HomeUI::CheckUIDailyDiscount() {
    icDailyDiscount.SetActive(DataLevelManager::Instance().level >= kDailyDiscountFrom &&
                              DataDailyDiscount::Instance().CanShowDaily());
}

void HomeUI::OnClickDailyDiscount() {
    AudioManager::Instance().Click();
    Hub().Get<UIDailyDiscount>().ShowTest();
}

} // namespace ribbon
