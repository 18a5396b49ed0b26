#include "game/services/InitRemoteAndAds.h"

#include "game/services/RemoteConfigController.h"
#include "game/services/ads/AdsControl.h"

namespace ribbon {

void InitRemoteAndAds::Start() {
    isInit = true;
    GetNode().KeepAcrossLoads();
    Run(Init());
}

void InitRemoteAndAds::OnApplicationFocus(bool focused) {
    // A start-up fetch that hangs is not waited for. Once the mirror is ready it looks after focus itself, and a second
    // fetch from here would only double its own.
    RemoteConfigController& mirror = RemoteConfigController::Instance();
    if (focused && isInit && !mirror.IsInit() && !mirror.IsFetch() && mirror.IsFetching()) mirror.Reinit();
}

Routine InitRemoteAndAds::Init() {
    RemoteConfigController& mirror = RemoteConfigController::Instance();
    mirror.Init();
    while (!mirror.IsInit()) co_await NextFrame();
    AdsControl& ads = AdsControl::Instance();
    ads.Init();
    while (isWaitLoadOpenAds && !ads.IsLoadOpenAdsDone()) co_await NextFrame();
    GetNode().Destroy();
}

} // namespace ribbon
