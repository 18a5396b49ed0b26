#pragma once

#include "platform/AdNetwork.h"

namespace ribbon {

class AdsControl;

/// Room for one full-screen ad of the network SDK. It loads the unit that it is told to, reports what the ad earns,
/// and tells the facade how the showing went. Which unit comes next is its owner's business.
class NetworkAdSlot : public Object {
public:
    /// `adSource` goes into the revenue reports. `onEnded` runs when an ad has closed or has failed to open.
    NetworkAdSlot(AdsControl& ads, platform::AdFormat format, std::string adSource, Action onEnded)
        : format(format), ads(ads), adSource(std::move(adSource)), onEnded(std::move(onEnded)) {}

    /// Drops the ad that it holds. Does nothing while another load is running.
    void Load(const std::string& unitId, std::function<void(bool loaded)> done = {});
    bool IsLoading() const { return isLoading; }
    bool CanShow() const { return ad && ad->CanShow(); }
    void Show() const { ad->Show(); }
    void Destroy() { ad.reset(); }

    const platform::AdFormat format;

private:
    void Listen();
    void End(bool wasShown);
    const char* Noun() const;

    AdsControl& ads;
    std::string adSource;
    Action onEnded;
    std::shared_ptr<platform::NetworkAd> ad;
    bool isLoading = false;
};

} // namespace ribbon
