#pragma once

#include "game/core/SingletonAbstract.h"
#include "platform/Storefront.h"

namespace ribbon {

/// Opens the store's rating dialog, or the game's store page when that fails. It asks leave for the dialog as soon as
/// the game starts, so that it can open at once when the player wants it.
class RateCtrl : public DontDestroySingletonAbstract<RateCtrl> {
public:
    using DontDestroySingletonAbstract::DontDestroySingletonAbstract;

    /// `action` runs when the dialog has closed or the store page has been opened.
    void RateAndReview(Action action = {});
    static void DirectlyOpen();

private:
    void Start() override;

    /// With `force`, a refusal opens the store page.
    Routine InitReview(bool force);
    Routine LaunchReview(Action action);

    std::optional<platform::ReviewInfo> playReviewInfo;
    TaskHandle startUpRequest;
};

} // namespace ribbon
