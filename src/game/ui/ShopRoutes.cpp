#include "game/core/AudioManager.h"
#include "game/features/shop/UIShop.h"
#include "game/home/HomeUI.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

// The ways into the shop, which returns to where it was opened from.
namespace ribbon {

void UIManager::OpenShop() {
    Get<UIShop>().Appear(StateOpenShop::Home);
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowForceAds(AddButton::mainmenu_Shop_on);
    Get<HomeUI>().DeactiveNotiShop();
}

void UIManager::OpenShopFromUserInfo() {
    // The top bar's button has clicked.
    Get<UIShop>().Appear(StateOpenShop::UserInfo);
}

void UIManager::OpenShopFromGara() {
    AudioManager::Instance().Click();
    Get<UIShop>().Appear(StateOpenShop::Gara);
}

void UIManager::LinkShop() {
    links.openShopFromGara.fill = [this] { OpenShopFromGara(); };
    links.openShopFromUserInfo.fill = [this] { OpenShopFromUserInfo(); };
    links.isShopShowing.fill = [this] { return IsShowing<UIShop>(); };
    links.closeShopToGara.fill = [this] {
        if (IsShowing<UIShop>()) Get<UIShop>().CloseToGara();
    };
}

} // namespace ribbon
