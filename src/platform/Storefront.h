#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ribbon::platform {

/// Something that the player may take or leave.
struct Offer {
    std::string title;
    std::string description;
    std::string icon; ///< a picture's name, as an Image takes it; empty for a plain gift
};

/// Leave to open the rating dialog once.
struct ReviewInfo {
    int token = 0;
};

/// The phone's app store: its offers, its rating dialog and the game's own page in it.
class Storefront {
public:
    virtual ~Storefront() = default;

    /// An offer made while another is being asked is declined.
    virtual void AskOffer(const Offer& offer, std::function<void(bool taken)> done) = 0;

    virtual void RequestReview(std::function<void(std::optional<ReviewInfo>)> done) = 0;
    virtual void LaunchReview(ReviewInfo info, std::function<void(bool succeeded)> done) = 0;
    virtual void OpenPage(const std::string& packageId) = 0;
};

} // namespace ribbon::platform
