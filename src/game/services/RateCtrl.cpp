/*
 * Keeps one review permit ready from start-up and spends it when a rating is asked for. The
 * routines wait for the store's callbacks frame by frame, and the store page stands in for a
 * refusal or a failed launch.
 */
#include "game/services/RateCtrl.h"

#include "game/services/Platform.h"

namespace ribbon {
namespace {

constexpr const char* kPackageId = "games.nitroribbon.racing";

/// A service's answer that a routine waits for. It may come after the routine has been stopped.
template <class T>
class Pending {
public:
    std::function<void(T)> Receiver() const {
        return [answer = answer](T value) { answer->emplace(std::move(value)); };
    }
    bool HasCome() const { return answer->has_value(); }
    const T& Get() const { return **answer; }

private:
    // Shared with the receiver, so an answer that comes after the routine has been stopped still
    // has somewhere to go.
    std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
};

} // namespace

void RateCtrl::Start() {
    startUpRequest = Run(InitReview(false));
}

void RateCtrl::RateAndReview(Action action) {
    Run(LaunchReview(std::move(action)));
}

void RateCtrl::DirectlyOpen() {
    Platform().storefront.OpenPage(kPackageId);
}

Routine RateCtrl::InitReview(bool force) {
    const Pending<std::optional<platform::ReviewInfo>> request;
    Platform().storefront.RequestReview(request.Receiver());
    while (!request.HasCome()) co_await NextFrame();
    playReviewInfo = request.Get();
    if (!playReviewInfo && force) DirectlyOpen();
}

Routine RateCtrl::LaunchReview(Action action) {
    if (!playReviewInfo) {
        // Stops a start-up request that may still be waiting, so that its late answer cannot
        // overwrite `playReviewInfo`.
        startUpRequest.Stop();
        co_await InitReview(true);
    }
    // Taking the permit empties the field, so the next call requests a new one.
    if (const auto info = std::exchange(playReviewInfo, std::nullopt)) {
        const Pending<bool> launch;
        Platform().storefront.LaunchReview(*info, launch.Receiver());
        while (!launch.HasCome()) co_await NextFrame();
        if (!launch.Get()) DirectlyOpen();
    }
    if (action) action();
}

} // namespace ribbon
