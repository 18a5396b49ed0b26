#pragma once

#include "engine/ui/Widgets.h"
#include "platform/AdFormat.h"

namespace ribbon::platform {

/// The placeholder that stands where a full-screen ad would. The whole game is held for as long as it is up.
class LocalAd : public Screen {
public:
    static constexpr float kRewardSeconds = 3; ///< how long a rewarded ad must be watched

    struct Showing {
        AdFormat format = AdFormat::interstitial;
        std::string source; ///< which SDK serves it
        Action onReward;
        Action onClose;
    };

    LocalAd();

    /// False while another ad is up.
    bool Present(Showing ad);

private:
    void Update() override;
    void ShowCountdown();
    void Close();

    Text txtFormat{*this, "txtFormat"};
    Text txtSource{*this, "txtSource"};
    Group reward{*this, "reward"};
    Text txtReward{reward, "txtReward"};
    Slider sliderReward{reward, "sliderReward"};
    Button btnClose{*this, "btnClose", [this] { Close(); }};

    Showing showing;
    float secondsToReward = 0;
};

} // namespace ribbon::platform
