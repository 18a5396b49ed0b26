/*
 * Both answers leave through PlayOut, whose end reaches OnHideDone and hands control back to home.
 */
#include "game/ui/UIRate.h"

#include "engine/data/PreferenceStore.h"
#include "game/data/DataUserManager.h"
#include "game/home/HomeUI.h"
#include "game/services/RateCtrl.h"

namespace ribbon {

void UIRate::Show() {
    DataUserManager::Instance().isShowRate = true;
    PlayIn();
}

void UIRate::OnClickRate() {
    if (!IsOpen()) return;
    // Stored before the store is asked, so the prompt counts as answered whatever becomes of that
    // request.
    Prefs().SetInt(DataUserManager::HAS_RATED, 1);
    RateCtrl::Instance().RateAndReview();
    OnClickNoThanks();
}

void UIRate::OnClickNoThanks() {
    PlayOut();
}

void UIRate::OnHideDone() {
    if (HomeUI* home = HomeUI::Find()) home->SetUpUI(false);
}

} // namespace ribbon
