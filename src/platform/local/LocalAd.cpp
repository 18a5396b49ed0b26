/*
 * Puts up a placeholder full-screen ad and holds the game's clock from `Present` until `Close`.
 * For a rewarded ad, `Update` counts down in system time and calls `onReward` once, on reaching
 * zero.
 */
#include "platform/local/LocalAd.h"

#include <fmt/format.h>

#include "platform/local/LocalLayer.h"

namespace ribbon::platform {
namespace {

const char* Caption(AdFormat format) {
    if (format == AdFormat::rewarded) return "REWARDED AD";
    return format == AdFormat::appopen ? "APP-OPEN AD" : "INTERSTITIAL AD";
}

} // namespace

LocalAd::LocalAd() : Screen("LocalAd", LocalLayer::FullScreenAd, Cover::Opaque) {}

bool LocalAd::Present(Showing ad) {
    if (IsActive()) return false;
    showing = std::move(ad);
    const bool isRewarded = showing.format == AdFormat::rewarded;
    // Zero makes `Update` return at once, so the other formats never call `onReward`.
    secondsToReward = isRewarded ? kRewardSeconds : 0;
    txtFormat.SetText(Caption(showing.format));
    txtSource.SetText("Served by the local " + showing.source);
    reward.SetActive(isRewarded);
    ShowCountdown();
    SetActive(true);
    Clock().SetHeld(true);
    return true;
}

void LocalAd::Update() {
    if (secondsToReward <= 0) return;
    secondsToReward -= Clock().Delta(TimeBase::System);
    // Frame times are rounded, and must not add up to a hair under the whole.
    if (secondsToReward < 1e-3f) secondsToReward = 0;
    ShowCountdown();
    if (secondsToReward <= 0) showing.onReward();
}

void LocalAd::ShowCountdown() {
    // With 1.2 of the 3 seconds left, the slider stands at 0.6 and the text says 2.
    sliderReward.SetValue(1 - secondsToReward / kRewardSeconds);
    txtReward.SetText(secondsToReward > 0 ? fmt::format("Reward in {:.0f}", std::ceil(secondsToReward))
                                          : "Reward earned!");
}

void LocalAd::Close() {
    SetActive(false);
    Clock().SetHeld(false);
    // The screen is down and `showing` is empty before the call, so `onClose` may present another
    // ad.
    std::exchange(showing, {}).onClose();
}

} // namespace ribbon::platform
