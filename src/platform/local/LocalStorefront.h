/*
 * Declares a storefront component that works through two dialogs and numbers the review requests
 * it grants.
 */
#pragma once

#include "platform/Storefront.h"
#include "platform/local/LocalService.h"

namespace ribbon::platform {

// Declaring the names is enough for the references below, and spares those who include this header
// the dialogs' own headers.
class LocalOffer;
class LocalReview;

/// An app store that charges nothing and publishes nothing.
class LocalStorefront : public LocalService, public Storefront {
public:
    LocalStorefront(Node& node, const LocalSettings& settings);

    void AskOffer(const Offer& offer, std::function<void(bool)> done) override;
    void RequestReview(std::function<void(std::optional<ReviewInfo>)> done) override;
    void LaunchReview(ReviewInfo info, std::function<void(bool)> done) override;
    void OpenPage(const std::string& packageId) override;

private:
    // Both are references to screens added to the scene, so this class does not delete them.
    LocalOffer& offerDialog;
    LocalReview& reviewDialog;
    int reviewsRequested = 0;
};

} // namespace ribbon::platform
