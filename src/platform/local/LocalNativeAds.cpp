/*
 * Hands out holders that take one fixed placeholder creative after a delay, then report an
 * impression and its revenue. A fill, SetHidden and SetInSight may come in any order, since they
 * all end in the same check. That check reports once per fill, when a fresh ad is both unhidden
 * and in sight.
 */
#include "platform/local/LocalNativeAds.h"

namespace ribbon::platform {
namespace {

class PlaceholderHolder : public NativeAdHolder, public Object {
public:
    explicit PlaceholderHolder(const LocalService& sdk) : sdk(sdk) {}

    void Fetch() override {
        const LocalBehaviour& behaviour = sdk.settings.nativeAds;
        if (behaviour.fail || behaviour.noFill) return;
        const auto fill = [this] {
            creative = {"Native ad", "A placeholder. Nothing is sold.", "platform/billboard"};
            isFresh = true;
            CountImpression();
        };
        sdk.Later(Guard(fill), behaviour.delay);
    }

    void SetHidden(bool hidden) override {
        isHidden = hidden;
        CountImpression();
    }

    void SetInSight(bool inSight) override {
        isInSight = inSight;
        CountImpression();
    }

    const NativeCreative* Creative() const override { return creative && !isHidden ? &*creative : nullptr; }

private:
    void CountImpression() {
        // The exchange comes last, so an ad that is hidden or out of sight stays fresh and still
        // counts when it is seen later. Once counted, it counts again only after another fill.
        if (isHidden || !isInSight || !std::exchange(isFresh, false)) return;
        sdk.Later(Guard([this] {
            impression();
            paid(ToMicros(sdk.settings.revenues.native));
        }));
    }

    const LocalService& sdk;
    std::optional<NativeCreative> creative;
    bool isFresh = false; ///< the ad has not been seen yet
    bool isHidden = false;
    bool isInSight = false;
};

} // namespace

std::shared_ptr<NativeAdHolder> LocalNativeAds::CreateHolder() {
    return std::make_shared<PlaceholderHolder>(*this);
}

} // namespace ribbon::platform
