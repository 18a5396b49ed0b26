/*
 * Acts out an ad network that hands out ad objects instead of raising events by unit. Each load
 * answers through its callback with a `PlaceholderAd`, and each banner owns a strip on the scene.
 * Both kinds report back through the `Later` of the service that made them, so that service must
 * outlive them.
 */
#include "platform/local/LocalAdNetwork.h"

#include "engine/scene/Scene.h"
#include "platform/local/LocalAd.h"
#include "platform/local/LocalBanner.h"

namespace ribbon::platform {
namespace {

constexpr const char* kSource = "ad network";

// Needs a `shared_ptr` owner before `Show` is called, because its pending events hold the ad
// through `shared_from_this`.
class PlaceholderAd : public NetworkAd, public std::enable_shared_from_this<PlaceholderAd> {
public:
    PlaceholderAd(const LocalService& sdk, LocalAd& screen, AdFormat format, std::string unitId)
        : sdk(sdk), screen(screen), format(format), unitId(std::move(unitId)) {}

    bool CanShow() const override { return !isUsed; }
    std::string ResponseInfo() const override { return "placeholder for " + unitId; }

    void Show() override {
        // `isUsed` is set before the other checks, so a failed showing uses the ad up too, and a
        // second `Show` ends in `failed`.
        const bool opens = !std::exchange(isUsed, true) && !sdk.settings.network.failShow &&
                           screen.Present({format, kSource, Raiser(rewarded), Raiser(closed)});
        sdk.Later([this, opens, self = shared_from_this()] {
            if (!opens) return failed("the ad could not be opened");
            opened();
            impression();
            // Prices are sent in millionths: 0.01 dollars becomes 10000.
            paid({ToMicros(sdk.settings.revenues.Of(format))});
        });
    }

private:
    /// Keeps the ad alive, so that one which is let go while it is on screen still reports its end.
    Action Raiser(const Signal<>& event) {
        return [&event, self = shared_from_this()] { self->sdk.Later([&event, self] { event(); }); };
    }

    const LocalService& sdk;
    LocalAd& screen;
    AdFormat format;
    std::string unitId;
    bool isUsed = false;
};

class PlaceholderBanner : public NetworkBanner, public Object {
public:
    PlaceholderBanner(const LocalService& sdk, std::string unitId)
        : sdk(sdk), strip(sdk.GetNode().GetScene().AddScreen<LocalBanner>(kSource)), unitId(std::move(unitId)) {}

    ~PlaceholderBanner() override {
        // The strip lives in the scene and may be gone before this object.
        if (!strip) return;
        // Taking the strip down first gives back the bottom inset that it claimed; destroying it
        // alone would skip that step.
        strip->SetWanted(false);
        strip->Destroy();
    }

    void Load(const Extras& /*extras*/) override {
        // The call captures a bare `this` and the banner may be let go during the delay, hence the
        // `Guard`.
        sdk.Later(Guard([this] { Answer(); }), sdk.settings.network.delay);
    }

    void SetShown(bool shown) override { strip->SetWanted(shown); }

private:
    void Answer() {
        if (!sdk.settings.Fills(sdk.settings.network, unitId)) return loadFailed();
        // Payment waits until the strip is first seen, which may be long after `loaded`.
        strip->Fill([this] { sdk.Later(Guard([this] { paid({ToMicros(sdk.settings.revenues.banner)}); })); });
        loaded();
    }

    const LocalService& sdk;
    Ref<LocalBanner> strip;
    std::string unitId;
};

} // namespace

void LocalAdNetwork::Initialize(std::function<void(bool)> done) {
    Later([this, done = std::move(done)] { done(!settings.network.fail); }, settings.network.delay);
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId, LoadResult done) {
    const auto answer = [this, format, unitId, done = std::move(done)] {
        if (!settings.Fills(settings.network, unitId)) return done(nullptr, "no fill");
        done(std::make_shared<PlaceholderAd>(*this, screen, format, unitId), "");
    };
    Later(answer, settings.network.delay);
}

std::shared_ptr<NetworkBanner> LocalAdNetwork::CreateBanner(const std::string& unitId) {
    return std::make_shared<PlaceholderBanner>(*this, unitId);
}

} // namespace ribbon::platform
