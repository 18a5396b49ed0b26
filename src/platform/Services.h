#pragma once

#include <functional>
#include <string>

namespace ribbon {
class Node;
}

namespace ribbon::platform {

class AdMediation;
class AdNetwork;
class Analytics;
class Attribution;
class Device;
class Haptics;
class NativeAds;
class Notifications;
class RemoteConfig;
class Storefront;
class WebView;

/// All that the game asks of the phone and of outside services.
///
/// Every service answers on the main thread and on a later frame than it was asked. None throws: a failure is part of
/// the answer.
struct Services {
    AdMediation& mediation;
    AdNetwork& network;
    NativeAds& nativeAds;
    Analytics& analytics;
    Attribution& attribution;
    RemoteConfig& remoteConfig;
    Notifications& notifications;
    Storefront& storefront;
    Haptics& haptics;
    Device& device;
    WebView& webView;
    std::string adSdkKey; ///< for a mediation configuration that brings none; a secret, never to be logged
};

/// Makes the services once the engine runs. They may live on `host`, which lasts as long as the app.
using Provider = std::function<Services(Node& host)>;

} // namespace ribbon::platform
