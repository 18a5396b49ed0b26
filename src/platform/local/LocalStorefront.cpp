/*
 * Plays the store with two dialogs, made once with the component and used again for each request.
 * A review takes two steps: RequestReview gives out a numbered ReviewInfo, and LaunchReview opens
 * the dialog. Refusals are answered through Later, so the callback does not run inside the call
 * that was refused.
 */
#include "platform/local/LocalStorefront.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "platform/local/LocalOffer.h"
#include "platform/local/LocalReview.h"

namespace ribbon::platform {

LocalStorefront::LocalStorefront(Node& node, const LocalSettings& settings)
    : LocalService(node, settings),
      offerDialog(node.GetScene().AddScreen<LocalOffer>()),
      reviewDialog(node.GetScene().AddScreen<LocalReview>()) {}

void LocalStorefront::AskOffer(const Offer& offer, std::function<void(bool)> done) {
    // Refusing here leaves the texts and icon of the offer already on screen as they are.
    if (offerDialog.IsActive()) return Later([done] { done(false); });
    offerDialog.Ask(offer, std::move(done));
}

void LocalStorefront::RequestReview(std::function<void(std::optional<ReviewInfo>)> done) {
    // A failure uses up no number: the first success gives 1, the next 2.
    const auto info = settings.review.fail ? std::nullopt : std::optional(ReviewInfo{++reviewsRequested});
    Later([done = std::move(done), info] { done(info); }, settings.review.delay);
}

void LocalStorefront::LaunchReview(ReviewInfo /*info*/, std::function<void(bool)> done) {
    if (settings.review.failShow || reviewDialog.IsActive()) return Later([done] { done(false); });
    reviewDialog.Open(std::move(done));
}

void LocalStorefront::OpenPage(const std::string& packageId) {
    Log::Info("Store page of {}", packageId);
}

} // namespace ribbon::platform
