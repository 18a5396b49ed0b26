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
    RemoteConfigController& mirror = RemoteConfigController::Instance();
    if (focused && isInit && !mirror.IsFetch() && mirror.IsFetching()) mirror.Reinit();
}

Routine InitRemoteAndAds::Init() {
    RemoteConfigController& mirror = RemoteConfigController::Instance();
    mirror.Init();
    while (!mirror.IsInit()) co_await NextFrame();
    AdsControl::Instance().Init();
    GetNode().Destroy();
}

} // namespace ribbon
