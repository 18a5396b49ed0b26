#pragma once

#include <map>
#include <optional>

#include "platform/AdMediation.h"
#include "platform/AdNetwork.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/NativeAds.h"
#include "platform/Notifications.h"
#include "platform/RemoteConfig.h"
#include "platform/Services.h"
#include "platform/Storefront.h"
#include "platform/WebView.h"
#include "support/Harness.h"

// Services that answer when the test says, and remember what they were asked: every answer comes on a later frame than
// the question, as a real service's would, and the test chooses which.
namespace ribbon {

using platform::AdFormat;

struct AskedUnit {
    AdFormat format;
    std::string id;

    bool operator==(const AskedUnit&) const = default;
};

class ScriptedMediation : public platform::AdMediation {
public:
    void Initialize(const std::string& sdkKey, std::function<void(bool)> done) override;
    void Load(AdFormat format, const std::string& unitId) override { loads.push_back({format, unitId}); }
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;
    void CreateBanner(const std::string& unitId) override { bannerUnit = unitId; }
    void SetBannerExtra(const std::string& name, const std::string& value) override { bannerExtras[name] = value; }
    void SetBannerShown(bool shown) override { isBannerShown = shown; }
    bool IsUnderGdpr() const override { return isUnderGdpr; }
    void ShowConsentFlow() override { ++consentFlows; }

    /// Ends every initialisation that is under way.
    void FinishInit(bool succeeded = true);
    /// Fills the unit of that format that was asked for last; `revenue` is in US dollars for one impression.
    void Fill(AdFormat format, double revenue, const std::string& network = "bidder");
    void FailLoad(AdFormat format, const std::string& code = "NO_FILL");
    /// Lets the ready ad of that format lapse, as ads do that wait too long.
    void Expire(AdFormat format);
    /// For the ad on screen.
    void Reward();
    void Close();
    void FailDisplay();
    void Pay();

    int LoadsOf(AdFormat format) const;
    int ShowsOf(AdFormat format) const;

    std::vector<std::string> initKeys;
    std::vector<AskedUnit> loads, shows;
    std::optional<platform::MediatedAd> onScreen;
    std::optional<std::string> bannerUnit;
    std::map<std::string, std::string> bannerExtras;
    bool isBannerShown = false;
    bool isUnderGdpr = false;
    int consentFlows = 0;

private:
    std::vector<std::function<void(bool)>> pendingInits;
    std::vector<platform::MediatedAd> ready;
};

class ScriptedNetworkAd : public platform::NetworkAd {
public:
    ScriptedNetworkAd(AdFormat format, std::string unit) : format(format), unit(std::move(unit)) {}

    bool CanShow() const override { return !isShown; }
    void Show() override { isShown = true; }
    std::string ResponseInfo() const override { return "scripted " + unit; }

    const AdFormat format;
    const std::string unit;
    bool isShown = false;
};

class ScriptedNetworkBanner : public platform::NetworkBanner {
public:
    void Load(const Extras& extras) override { loads.push_back(extras); }
    void SetShown(bool shown) override { isShown = shown; }

    std::vector<Extras> loads;
    bool isShown = false;
};

class ScriptedNetwork : public platform::AdNetwork {
public:
    void Initialize(std::function<void(bool)> done) override;
    void Load(AdFormat format, const std::string& unitId, LoadResult done) override;
    std::shared_ptr<platform::NetworkBanner> CreateBanner(const std::string& unitId) override;

    void FinishInit(bool succeeded = true);
    /// Answers the oldest request of that format that is still open.
    std::shared_ptr<ScriptedNetworkAd> Fill(AdFormat format);
    void FailLoad(AdFormat format, const std::string& error = "no fill");
    bool IsAsked(AdFormat format) const;
    /// Every unit of that format that was asked for, in order.
    std::vector<std::string> UnitsAsked(AdFormat format) const;
    /// The ad of that format that was filled last, while the game still holds it.
    std::shared_ptr<ScriptedNetworkAd> Held(AdFormat format) const;

    int inits = 0;
    std::vector<std::string> bannerUnits;
    std::shared_ptr<ScriptedNetworkBanner> banner;

private:
    struct Request {
        AdFormat format;
        std::string unit;
        LoadResult done;
        bool isOpen = true;
    };

    std::vector<std::function<void(bool)>> pendingInits;
    std::vector<Request> requests;
    std::map<AdFormat, std::weak_ptr<ScriptedNetworkAd>> filled;
};

class ScriptedNativeHolder : public platform::NativeAdHolder {
public:
    void Fetch() override { ++fetches; }
    void SetHidden(bool hidden) override { isHidden = hidden; }
    void SetInSight(bool inSight) override { isInSight = inSight; }
    const platform::NativeCreative* Creative() const override { return fetches > 0 && !isHidden ? &creative : nullptr; }

    int fetches = 0;
    bool isHidden = false;
    bool isInSight = false;
    platform::NativeCreative creative{"Headline", "Body", "platform/billboard"};
};

class ScriptedNativeAds : public platform::NativeAds {
public:
    std::shared_ptr<platform::NativeAdHolder> CreateHolder() override;

    std::vector<std::shared_ptr<ScriptedNativeHolder>> holders;
};

class ScriptedReports : public platform::Analytics, public platform::Attribution {
public:
    /// An event, or a user property whose value is its one parameter, "value".
    struct Line {
        std::string name;
        Parameters parameters;
        bool isProperty = false;
    };

    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void TrackAdRevenue(const platform::AdRevenue& record) override { revenues.push_back(record); }

    std::vector<const Line*> Events(std::string_view name) const;
    /// The parameters of every event of that name, as `DescribeParameters` gives them.
    std::vector<std::string> ParametersOf(std::string_view name) const;
    std::vector<std::string> EventNames() const;

    std::vector<Line> lines;
    std::vector<platform::AdRevenue> revenues;
};

class ScriptedRemoteConfig : public platform::RemoteConfig {
public:
    void CheckDependencies(Done done) override { pendingChecks.push_back(std::move(done)); }
    void Fetch(Done done) override;
    void Activate() override { active = fetched; }
    std::optional<std::string> GetValue(const std::string& key) const override;

    bool IsAsked() const { return !pendingChecks.empty() || !pendingFetches.empty(); }
    /// Answers the dependency checks, and then the fetches, theirs included.
    void Answer(bool fetchSucceeds = true);
    void AnswerChecks(bool available);
    void AnswerFetches(bool succeeded);

    std::map<std::string, std::string> server; ///< what a fetch brings
    int fetches = 0;

private:
    std::vector<Done> pendingChecks, pendingFetches;
    std::map<std::string, std::string> fetched, active;
};

class ScriptedNotifications : public platform::Notifications {
public:
    bool HasPermission() const override { return isPermitted; }
    void RequestPermission() override { ++permissionRequests; }
    void RegisterChannel(const platform::NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const platform::ScheduledNotification& notification) override { schedule.push_back(notification); }
    void CancelAll() override;
    bool WasOpenedFromNotification() const override { return isOpenedFromNotification; }

    std::vector<platform::ScheduledNotification> schedule;
    std::vector<platform::NotificationChannel> channels;
    bool isPermitted = false;
    bool isOpenedFromNotification = false;
    int permissionRequests = 0;
    int cancels = 0;
};

class ScriptedStorefront : public platform::Storefront {
public:
    void AskOffer(const platform::Offer& offer, std::function<void(bool)> done) override;
    void RequestReview(std::function<void(std::optional<platform::ReviewInfo>)> done) override;
    void LaunchReview(platform::ReviewInfo info, std::function<void(bool)> done) override;
    void OpenPage(const std::string& packageId) override { pagesOpened.push_back(packageId); }

    /// Ends every review request that is under way, with leave or without.
    void AnswerReviewRequests(bool granted);
    /// Ends every dialog on screen.
    void AnswerLaunches(bool succeeded);

    std::vector<platform::Offer> offers;
    std::vector<std::function<void(bool)>> offerAnswers;
    std::vector<std::string> pagesOpened;
    int reviewRequests = 0;
    int launches = 0;

private:
    std::vector<std::function<void(std::optional<platform::ReviewInfo>)>> pendingRequests;
    std::vector<std::function<void(bool)>> pendingLaunches;
};

class ScriptedPhone : public platform::Device, public platform::Haptics, public platform::WebView {
public:
    platform::SystemLanguage Language() const override { return language; }
    void Impact() override { ++impacts; }
    bool IsInitialized() const override { return isWebViewReady; }
    void LoadHtml(const std::string& html) override { page = html; }
    void PostMessage(const std::string& message) override { toPage.push_back(message); }

    platform::SystemLanguage language = platform::SystemLanguage::English;
    int impacts = 0;
    bool isWebViewReady = false;
    std::string page;
    std::vector<std::string> toPage;
};

/// Every service, scripted.
struct ScriptedServices {
    static constexpr const char* kSdkKey = "key-from-the-settings";

    platform::Provider Provider();

    ScriptedMediation mediation;
    ScriptedNetwork network;
    ScriptedNativeAds nativeAds;
    ScriptedReports reports;
    ScriptedRemoteConfig remote;
    ScriptedNotifications notifications;
    ScriptedStorefront storefront;
    ScriptedPhone phone;
};

/// The whole game on scripted services.
class ServicesTest : public FrameTest {
protected:
    ~ServicesTest() override { Quit(); }

    /// Starts the game on `stored` and runs no frame yet. A game that is running is quit first, and its store kept.
    void Boot();
    /// Boots, answers the start-up fetch with `sdk.remote.server`, and runs until the loading screen has gone.
    void Launch(bool fetchSucceeds = true);
    /// Launches with this mediation configuration and lets both ad SDKs start.
    void LaunchAds(const std::string& mediation);
    void Quit();
    /// Quits, and gives the next start services that remember nothing.
    void Renew();

    ScriptedServices sdk;
    PreferenceStore::Values stored;
    std::optional<App> app;
};

/// The parameters of an event as text, each value marked with its type: `level=3:i action_level=0:i duration=1.5:d`.
std::string DescribeParameters(const platform::Analytics::Parameters& parameters);

} // namespace ribbon
