#include "game/services/ads/MediationMode.h"

#include "game/services/Platform.h"
#include "game/services/ads/AdmobBanner.h"
#include "game/services/ads/AdsControl.h"

namespace ribbon {

void MediationMode::InitAdmobSDK() {
    // An SDK that is up goes on serving while it is initialised again.
    if (network != SdkState::Ready) network = SdkState::Starting;
    Platform().network.Initialize(Guard([this](bool succeeded) {
        network = succeeded ? SdkState::Ready : SdkState::Failed;
        if (!succeeded) return;
        OnNetworkReady();
        if (ads.BannerType() == 1) admobBanner.LoadBannerAdMob();
    }));
}

} // namespace ribbon
