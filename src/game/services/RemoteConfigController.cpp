/*
 * Runs the start-up fetch and its repeats through the same two steps, a dependency check and then
 * the fetch itself. Both end in RefrectProperties, which updates the flags and copies the values.
 * Only a repeat hands the ads their configuration from here.
 */
#include "game/services/RemoteConfigController.h"

#include "engine/core/Log.h"
#include "game/services/Platform.h"
#include "game/services/ads/AdsControl.h"
#include "platform/RemoteConfig.h"

namespace ribbon {

void RemoteConfigController::Init() {
    Log::Info("Init RemoteConfig");
    isFetch = false;
    isFetching = true;
    Platform().remoteConfig.CheckDependencies(Guard([this](bool available) {
        if (available) return Fetch();
        Log::Info("Remote load failed");
        isInit = true;
        isFetching = false;
    }));
}

void RemoteConfigController::Fetch() {
    Platform().remoteConfig.Fetch(Guard([this](bool succeeded) {
        Log::Info("Fetch {}", succeeded ? "completed" : "failed");
        // The values are copied before `isInit` is set, since InitRemoteAndAds starts the ads as
        // soon as it sees that flag.
        RefrectProperties(succeeded);
        isInit = true;
    }));
}

void RemoteConfigController::Reinit() {
    Log::Info("Reinit RemoteConfig");
    isFetch = false;
    isFetching = true;
    Platform().remoteConfig.CheckDependencies(Guard([this](bool available) {
        Log::Info("Remote Reload {}", available ? "true" : "failed");
        if (available) return ReFetch();
        isFetching = false;
    }));
}

void RemoteConfigController::ReFetch() {
    Platform().remoteConfig.Fetch(Guard([this](bool succeeded) {
        Log::Info("ReFetch {}", succeeded ? "completed" : "failed");
        if (RefrectProperties(succeeded)) AdsControl::Instance().ReInitAllData(values.my_mediation);
    }));
}

bool RemoteConfigController::RefrectProperties(bool succeeded) {
    isFetching = false;
    // A repeat may overlap a start-up fetch that hangs. If one of them succeeds and the other then
    // fails, the success stands and the values are copied again.
    isFetch |= succeeded;
    if (!isFetch) return false;
    platform::RemoteConfig& service = Platform().remoteConfig;
    service.Activate();
    values.CopyFrom([&](const std::string& key) { return service.GetValue(key); });
    return true;
}

void RemoteConfigController::OnApplicationFocus(bool focused) {
    // A fetch under way is left to finish here.
    if (!focused || !isStart || isFetching) return;
    isFetch ? AdsControl::Instance().CheckOnPause() : Reinit();
}

} // namespace ribbon
