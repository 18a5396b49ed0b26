/*
 * Implements the scripted services and the fixture that runs the game on them. A question from the
 * game is recorded and its callback stored; nothing is answered until the test calls a method such
 * as FinishInit, Fill or AnswerFetches. State is updated before a callback runs, because the game
 * may ask again from inside it. ServicesTest owns both the services and the app, and carries the
 * preferences from one run to the next.
 */
#include "game/services/ScriptedServices.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"

namespace ribbon {
namespace {

/// Runs the callbacks that were waiting, leaving room for those that they start.
template <class... Args>
void Drain(std::vector<std::function<void(Args...)>>& pending, Args... args) {
    // The list is emptied before the first callback runs. A callback that asks again therefore
    // adds to the fresh list, which leaves this loop undisturbed, and its question waits for the
    // next answer.
    for (auto& done : std::exchange(pending, {})) done(args...);
}

} // namespace

void ScriptedMediation::Initialize(const std::string& sdkKey, std::function<void(bool)> done) {
    initKeys.push_back(sdkKey);
    pendingInits.push_back(std::move(done));
}

bool ScriptedMediation::IsReady(AdFormat format, const std::string& unitId) const {
    return std::ranges::any_of(ready, [&](const auto& ad) { return ad.format == format && ad.unitId == unitId; });
}

// The call is recorded even when no such ad is ready, so tests can count attempts. A ready ad
// moves to onScreen and leaves the ready list, so it can't be shown twice.
void ScriptedMediation::Show(AdFormat format, const std::string& unitId) {
    shows.push_back({format, unitId});
    const auto found =
        std::ranges::find_if(ready, [&](const auto& ad) { return ad.format == format && ad.unitId == unitId; });
    if (found == ready.end()) return;
    onScreen = *found;
    ready.erase(found);
}

void ScriptedMediation::FinishInit(bool succeeded) {
    Drain(pendingInits, succeeded);
}

void ScriptedMediation::Fill(AdFormat format, double revenue, const std::string& network) {
    // Searches from the back, so with loads of fa, rw and fa-2 for interstitial, rewarded and
    // interstitial, an interstitial fill goes to fa-2. The load stays in the list, and the same
    // unit can be filled again without a new request.
    const auto asked = std::ranges::find(loads.rbegin(), loads.rend(), format, &AskedUnit::format);
    if (asked == loads.rend()) throw std::logic_error("no such unit was asked for");
    const platform::MediatedAd ad{format, asked->id, NameOf(format), network, revenue};
    // An older ad of the same unit is replaced, which keeps at most one ready ad for each format
    // and unit.
    std::erase_if(ready, [&](const auto& old) { return old.format == format && old.unitId == ad.unitId; });
    // Stored before the callback, so that IsReady already says yes when the game hears of the ad.
    ready.push_back(ad);
    loaded(ad);
}

void ScriptedMediation::FailLoad(AdFormat format, const std::string& code) {
    loadFailed(format, code);
}

void ScriptedMediation::Expire(AdFormat format) {
    // No callback tells the game; it finds out when it next calls IsReady.
    std::erase_if(ready, [format](const auto& ad) { return ad.format == format; });
}

void ScriptedMediation::Reward() {
    // Needs an ad on screen, as Pay and Close do: value() throws without one. Close empties
    // onScreen, so a reward or payment has to come before it.
    rewarded(onScreen.value());
}

void ScriptedMediation::Close() {
    const platform::MediatedAd ad = onScreen.value();
    // Cleared before the callback, on a copy of the ad. If the game showed its next ad from inside
    // hidden, a later reset would wipe that one out.
    onScreen.reset();
    hidden(ad);
}

void ScriptedMediation::FailDisplay() {
    // With nothing on screen the failure belongs to the last Show, which covers a show of an ad
    // that wasn't ready. At least one Show must have been made.
    const AdFormat format = onScreen ? onScreen->format : shows.back().format;
    onScreen.reset();
    displayFailed(format, "DISPLAY_FAILED");
}

void ScriptedMediation::Pay() {
    paid(onScreen.value());
}

int ScriptedMediation::LoadsOf(AdFormat format) const {
    return static_cast<int>(std::ranges::count(loads, format, &AskedUnit::format));
}

int ScriptedMediation::ShowsOf(AdFormat format) const {
    return static_cast<int>(std::ranges::count(shows, format, &AskedUnit::format));
}

void ScriptedNetwork::Initialize(std::function<void(bool)> done) {
    ++inits;
    pendingInits.push_back(std::move(done));
}

void ScriptedNetwork::Load(AdFormat format, const std::string& unitId, LoadResult done) {
    requests.push_back({format, unitId, std::move(done)});
}

std::shared_ptr<platform::NetworkBanner> ScriptedNetwork::CreateBanner(const std::string& unitId) {
    bannerUnits.push_back(unitId);
    banner = std::make_shared<ScriptedNetworkBanner>();
    return banner;
}

void ScriptedNetwork::FinishInit(bool succeeded) {
    Drain(pendingInits, succeeded);
}

// Answers the oldest open request, whereas the mediation fills the unit asked for last. The
// request is closed and the ad noted before the callback runs, so a call to Held or IsAsked from
// inside it sees the new state.
std::shared_ptr<ScriptedNetworkAd> ScriptedNetwork::Fill(AdFormat format) {
    const auto open = [format](const Request& request) { return request.isOpen && request.format == format; };
    const auto found = std::ranges::find_if(requests, open);
    if (found == requests.end()) throw std::logic_error("no such ad was asked for");
    found->isOpen = false;
    auto ad = std::make_shared<ScriptedNetworkAd>(format, found->unit);
    // Only a weak reference is kept, so Held gives null once the game has let go of the ad. A test
    // that keeps the returned pointer keeps the ad alive too.
    filled[format] = ad;
    // Called through a copy because a new Load appends to requests, which may move the elements
    // and destroy the function while it runs.
    LoadResult done = found->done; // the answer may ask for more
    done(ad, "");
    return ad;
}

void ScriptedNetwork::FailLoad(AdFormat format, const std::string& error) {
    const auto open = [format](const Request& request) { return request.isOpen && request.format == format; };
    const auto found = std::ranges::find_if(requests, open);
    if (found == requests.end()) throw std::logic_error("no such ad was asked for");
    found->isOpen = false;
    LoadResult done = found->done;
    // A null ad with an error text stands for failure; Fill passes an ad and an empty text.
    done(nullptr, error);
}

bool ScriptedNetwork::IsAsked(AdFormat format) const {
    return std::ranges::any_of(requests, [format](const Request& r) { return r.isOpen && r.format == format; });
}

std::vector<std::string> ScriptedNetwork::UnitsAsked(AdFormat format) const {
    std::vector<std::string> units;
    // Requests already answered are included, so the last entry needn't be an open one.
    for (const Request& request : requests) {
        if (request.format == format) units.push_back(request.unit);
    }
    return units;
}

std::shared_ptr<ScriptedNetworkAd> ScriptedNetwork::Held(AdFormat format) const {
    const auto found = filled.find(format);
    return found == filled.end() ? nullptr : found->second.lock();
}

std::shared_ptr<platform::NativeAdHolder> ScriptedNativeAds::CreateHolder() {
    return holders.emplace_back(std::make_shared<ScriptedNativeHolder>());
}

void ScriptedReports::LogEvent(const std::string& name, const Parameters& parameters) {
    lines.push_back({name, parameters});
}

void ScriptedReports::SetUserProperty(const std::string& name, const std::string& value) {
    // Properties share the list with events, which keeps their relative order; the flag lets
    // Events and EventNames leave them out.
    lines.push_back({name, {{"value", value}}, true});
}

// The pointers lead into lines and may dangle after the next logged event or property, so use them
// at once.
std::vector<const ScriptedReports::Line*> ScriptedReports::Events(std::string_view name) const {
    std::vector<const Line*> found;
    for (const Line& line : lines) {
        if (!line.isProperty && line.name == name) found.push_back(&line);
    }
    return found;
}

std::vector<std::string> ScriptedReports::ParametersOf(std::string_view name) const {
    std::vector<std::string> parameters;
    for (const Line* event : Events(name)) parameters.push_back(DescribeParameters(event->parameters));
    return parameters;
}

std::vector<std::string> ScriptedReports::EventNames() const {
    std::vector<std::string> names;
    for (const Line& line : lines) {
        if (!line.isProperty) names.push_back(line.name);
    }
    return names;
}

void ScriptedRemoteConfig::Fetch(Done done) {
    ++fetches;
    pendingFetches.push_back(std::move(done));
}

std::optional<std::string> ScriptedRemoteConfig::GetValue(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? std::nullopt : std::optional(found->second);
}

void ScriptedRemoteConfig::Answer(bool fetchSucceeds) {
    // The checks go first: if their answer starts a fetch, that fetch is already waiting when the
    // next line answers the fetches.
    AnswerChecks(true);
    AnswerFetches(fetchSucceeds);
}

void ScriptedRemoteConfig::AnswerChecks(bool available) {
    Drain(pendingChecks, available);
}

void ScriptedRemoteConfig::AnswerFetches(bool succeeded) {
    // The server's values are copied at the answer and not at the question, so a test may change
    // them until then. GetValue sees them only after Activate, and a failed fetch keeps what was
    // fetched before.
    if (succeeded) fetched = server;
    Drain(pendingFetches, succeeded);
}

void ScriptedNotifications::CancelAll() {
    ++cancels;
    schedule.clear();
}

void ScriptedStorefront::AskOffer(const platform::Offer& offer, std::function<void(bool)> done) {
    offers.push_back(offer);
    // No method here answers offers; the test calls the stored function itself.
    offerAnswers.push_back(std::move(done));
}

void ScriptedStorefront::RequestReview(std::function<void(std::optional<platform::ReviewInfo>)> done) {
    ++reviewRequests;
    pendingRequests.push_back(std::move(done));
}

void ScriptedStorefront::LaunchReview(platform::ReviewInfo /*info*/, std::function<void(bool)> done) {
    ++launches;
    pendingLaunches.push_back(std::move(done));
}

void ScriptedStorefront::AnswerReviewRequests(bool granted) {
    // All requests waiting now receive the same info, numbered with the count of requests so far.
    const auto info = granted ? std::optional(platform::ReviewInfo{reviewRequests}) : std::nullopt;
    Drain(pendingRequests, info);
}

void ScriptedStorefront::AnswerLaunches(bool succeeded) {
    Drain(pendingLaunches, succeeded);
}

platform::Provider ScriptedServices::Provider() {
    // The services are looked up through this when the provider is called, so the object must
    // still exist then. One reports object serves analytics and attribution, and one phone serves
    // haptics, device and web view.
    return [this](Node& /*host*/) {
        return platform::Services{
            .mediation = mediation,
            .network = network,
            .nativeAds = nativeAds,
            .analytics = reports,
            .attribution = reports,
            .remoteConfig = remote,
            .notifications = notifications,
            .storefront = storefront,
            .haptics = phone,
            .device = phone,
            .webView = phone,
            .adSdkKey = kSdkKey,
        };
    };
}

void ServicesTest::Boot() {
    // Quitting first saves the old game's preferences into stored, from which the new game is
    // filled below, before its first frame.
    Quit();
    app.emplace(Settings(), sdk.Provider());
    for (const auto& [key, value] : stored) Prefs().Set(key, value);
}

void ServicesTest::Launch(bool fetchSucceeds) {
    Boot();
    // A waiting dependency check already counts as asked, and Answer deals with both the check and
    // the fetch.
    ASSERT_TRUE(RunUntil([this] { return sdk.remote.IsAsked(); })) << "the remote configuration is never fetched";
    sdk.remote.Answer(fetchSucceeds);
    ASSERT_TRUE(RunUntil([] { return Scenes().Find(SceneName::Game) && !Ui().Find("SPLManager"); }));
}

void ServicesTest::LaunchAds(const std::string& mediation) {
    // Must be set before Launch, where the answer to the fetch copies the server's values.
    sdk.remote.server["my_mediation"] = mediation;
    Launch();
    sdk.mediation.FinishInit();
    sdk.network.FinishInit();
    Step();
}

void ServicesTest::Quit() {
    if (!app) return;
    // Suspended before the preferences are copied, so that anything the game saves on suspension
    // is in the copy. The copy in turn has to be taken before the app is destroyed.
    app->GetEngine().SetSuspended(true);
    stored = Prefs().All();
    app.reset();
}

void ServicesTest::Renew() {
    Quit();
    // Replaced only after the game has quit, since a running game was given these very services.
    // The preferences in stored survive.
    sdk = {};
}

std::string DescribeParameters(const platform::Analytics::Parameters& parameters) {
    std::vector<std::string> parts;
    for (const auto& [name, value] : parameters) {
        // The mark tells an integer from a double when their printed text looks alike; whatever is
        // neither counts as a string.
        const char* type = std::holds_alternative<int64_t>(value)  ? "i"
                           : std::holds_alternative<double>(value) ? "d"
                                                                   : "s";
        parts.push_back(
            fmt::format("{}={}:{}", name, std::visit([](const auto& v) { return fmt::format("{}", v); }, value), type));
    }
    return fmt::format("{}", fmt::join(parts, " "));
}

} // namespace ribbon
