/*
 * Walks down a list of ad units for each of the two formats, one load at a time, and lets the
 * mediation SDK fill the gaps. CallLoad is both the start of a walk and its next step, and
 * `indexInList` carries the position between calls. App-open ads come from the mediation SDK
 * alone.
 */
#include "game/services/ads/AdmobAutoFloorManager.h"

#include "game/services/FirebaseEvent.h"
#include "game/services/ads/AdsControl.h"
#include "game/services/ads/MaxMediation.h"

namespace ribbon {

using platform::AdFormat;

void AdmobAutoFloorManager::Init() {
    maxMediation.Init();
    ReInit();
}

// In this mode a mediation SDK that failed to start stays down until the next launch.
void AdmobAutoFloorManager::ReInit() {
    // Init comes through here as well. The check keeps a repeated call from starting the network
    // SDK twice.
    if (!IsStartingOrReady(network)) InitAdmobSDK();
}

void AdmobAutoFloorManager::OnNetworkReady() {
    CallLoad(interstitial);
    CallLoad(rewarded);
}

void AdmobAutoFloorManager::CallLoad(Waterfall& waterfall) {
    const DataAdsMediationConfig& config = ads.Config();
    const DataAdmobAutoFloor& units =
        waterfall.slot.format == AdFormat::rewarded ? config.dataAdmobAutoFloorRW : config.dataAdmobAutoFloorFA;
    const size_t floors = units.listManualID.size();
    // With no units at all the walk ends here and schedules no further step.
    if (floors == 0 && units.idHi.empty() && units.idMe.empty()) return;

    const Action nextStep = [this, &waterfall] { CallLoad(waterfall); };
    const size_t step = waterfall.indexInList;
    // Every unit has failed, so the walk starts again from the top after the longer pause. The
    // configuration is read anew at each step, and `>=` also covers a list that has become shorter
    // meanwhile.
    if (step >= floors + 2) {
        waterfall.indexInList = 0;
        After(config.timeDelayReload, nextStep);
        return;
    }

    const std::string& fallback = step == floors ? units.idHi : units.idMe;
    // The list is read from its end. With three floors, steps 0, 1 and 2 take entries 2, 1 and 0,
    // step 3 takes `idHi` and step 4 `idMe`.
    const std::string& unit = step < floors ? units.listManualID[floors - 1 - step].id : fallback;
    waterfall.slot.Load(unit, [this, &waterfall, nextStep](bool loaded) {
        // A success resets the position, so the next walk begins at the highest floor again.
        waterfall.indexInList = loaded ? 0 : waterfall.indexInList + 1;
        if (!loaded) After(ads.Config().timeDelayLoad, nextStep);
    });
}

bool AdmobAutoFloorManager::IsReady(const Waterfall& waterfall) const {
    return waterfall.slot.CanShow() || maxMediation.IsReady(waterfall.slot.format);
}

void AdmobAutoFloorManager::Show(const Waterfall& waterfall) {
    waterfall.slot.CanShow() ? waterfall.slot.Show() : maxMediation.Show(waterfall.slot.format);
}

void AdmobAutoFloorManager::ShowForceAds() {
    Show(interstitial);
    FirebaseEvent::LogFAADsCount();
}

void AdmobAutoFloorManager::ShowRewarded() {
    Show(rewarded);
    FirebaseEvent::LogRwADsCount();
}

bool AdmobAutoFloorManager::IsOpenAdReady() const {
    return maxMediation.IsReady(AdFormat::appopen);
}

void AdmobAutoFloorManager::ShowOpenAd() {
    maxMediation.Show(AdFormat::appopen);
}

} // namespace ribbon
