#pragma once

#include "platform/Storefront.h"
#include "platform/local/LocalDialog.h"
#include "platform/local/LocalLayer.h"

namespace ribbon::platform {

/// Stands where a store's payment sheet would. There is no billing: the player simply takes the offer or declines it.
class LocalOffer : public LocalDialog {
public:
    LocalOffer() : LocalDialog("LocalOffer", LocalLayer::Offer) {}

    void Ask(const Offer& offer, Answer answer) {
        txtTitle.SetText(offer.title);
        txtDescription.SetText(offer.description);
        imgIcon.SetSource(offer.icon.empty() ? "platform/parcel" : offer.icon);
        Open(std::move(answer));
    }

private:
    Text txtTitle{*this, "txtTitle"};
    Text txtDescription{*this, "txtDescription"};
    Image imgIcon{*this, "imgIcon"};
    Button btnTake{*this, "btnTake", [this] { Close(true); }};
    Button btnDecline{*this, "btnDecline", [this] { Close(false); }};
};

} // namespace ribbon::platform
