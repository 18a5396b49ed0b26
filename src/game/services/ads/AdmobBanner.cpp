/*
 * Owns the network banner, which is created on the first load and reused after that. Visibility is
 * kept in `isShowing` apart from the view, so it can be set before there is one.
 */
#include "game/services/ads/AdmobBanner.h"

#include "game/services/FirebaseEvent.h"
#include "game/services/Platform.h"
#include "game/services/ads/AdsControl.h"

namespace ribbon {

void AdmobBanner::LoadBannerAdMob() {
    if (ads.Config().idBNAdmob.empty()) return;
    if (!bannerView) CreateBannerView();
    platform::NetworkBanner::Extras extras;
    if (ads.BannerCollab() == 0) extras["collapsible"] = "bottom";
    bannerView->Load(extras);
}

void AdmobBanner::SetShown(bool shown) {
    if (std::exchange(isShowing, shown) != shown && bannerView) bannerView->SetShown(shown);
}

void AdmobBanner::CreateBannerView() {
    bannerView = Platform().network.CreateBanner(ads.Config().idBNAdmob);
    bannerView->loaded.Connect(*this, [this] { retries.Reset(); });
    // A retry passes no extras, so it asks for a plain banner even if the first load asked for a
    // collapsible one.
    bannerView->loadFailed.Connect(*this, [this] { retries.Retry(*this, [this] { bannerView->Load({}); }); });
    bannerView->paid.Connect(*this, [](const platform::AdPayment& payment) {
        FirebaseEvent::LogEventAdsImpresstion(AdRevenueSourceAdjust::admob_sdk, "", NameOf(AdFormatAdjust::banner),
                                              FirebaseEvent::FromMicros(payment.micros), "");
    });
    // Applies what SetShown was told before the view existed.
    bannerView->SetShown(isShowing);
}

} // namespace ribbon
