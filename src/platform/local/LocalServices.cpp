/*
 * Builds the set of local services on a host node. LocalServices itself only returns a function;
 * the settings are read and the components added when that function is called with the host. One
 * reading of the settings goes to all the services that take them, so a later edit of the file
 * reaches none of these.
 */
#include "platform/local/LocalServices.h"

#include "engine/scene/Scene.h"
#include "platform/local/LocalAd.h"
#include "platform/local/LocalAdMediation.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalNativeAds.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalReports.h"
#include "platform/local/LocalStorefront.h"
#include "platform/local/LocalWebView.h"

namespace ribbon::platform {
namespace {

LocalSettings ReadSettings(LocalOptions options) {
    LocalSettings settings;
    const std::optional<std::string> text = DataFile("services.json").Read();
    // The parser's own message would quote the file, and the file holds the ad SDK key.
    if (text && !ReadJson(*text, settings)) Log::Warning("services.json cannot be read and is ignored");
    // The option can only switch this on: a true from the file stays true even when the option is
    // false.
    settings.openedFromNotification |= options.openedFromNotification;
    return settings;
}

} // namespace

Provider LocalServices(LocalOptions options) {
    // Captures the options by value, because the function outlives this call and its parameter.
    return [options](Node& host) {
        const LocalSettings settings = ReadSettings(options);
        auto& adScreen = host.GetScene().AddScreen<LocalAd>();
        // Added ahead of the list below because it fills two fields, as the device does; adding it
        // in each field would make two components.
        auto& reports = host.Add<LocalReports>();
        auto& device = host.Add<LocalDevice>(settings);
        return Services{
            .mediation = host.Add<LocalAdMediation>(settings, adScreen),
            .network = host.Add<LocalAdNetwork>(settings, adScreen),
            .nativeAds = host.Add<LocalNativeAds>(settings),
            .analytics = reports,
            .attribution = reports,
            .remoteConfig = host.Add<LocalRemoteConfig>(settings),
            .notifications = host.Add<LocalNotifications>(settings),
            .storefront = host.Add<LocalStorefront>(settings),
            .haptics = device,
            .device = device,
            .webView = host.Add<LocalWebView>(settings),
            .adSdkKey = settings.adSdkKey,
        };
    };
}

} // namespace ribbon::platform
