/*
 * Adds one node for each service component to the scene. InitRemoteAndAds, which drives the
 * start-up, comes after RemoteConfigController and AdsControl, the two it reaches through
 * Instance(), and NotificationControl comes after the FirebaseCtrl that it reports to.
 */
#include "game/services/ServiceSetUp.h"

#include "engine/scene/Scene.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/services/InitRemoteAndAds.h"
#include "game/services/NotificationControl.h"
#include "game/services/RateCtrl.h"
#include "game/services/RemoteConfigController.h"
#include "game/services/ads/AdsControl.h"

namespace ribbon {

void AddServices(Scene& scene) {
    scene.Add<FirebaseCtrl>("FirebaseCtrl");
    scene.Add<RemoteConfigController>("RemoteConfigController");
    scene.Add<AdsControl>("AdsControl");
    scene.Add<AdsManager>("AdsManager");
    scene.Add<InitRemoteAndAds>("InitRemoteAndAds");
    scene.Add<NotificationControl>("NotificationControl");
    scene.Add<RateCtrl>("RateCtrl");
}

} // namespace ribbon
