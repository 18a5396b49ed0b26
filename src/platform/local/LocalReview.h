#pragma once

#include "platform/local/LocalDialog.h"
#include "platform/local/LocalLayer.h"

namespace ribbon::platform {

/// Stands where the store's rating dialog would.
class LocalReview : public LocalDialog {
public:
    LocalReview() : LocalDialog("LocalReview", LocalLayer::Review) {}

    using LocalDialog::Open;

private:
    Button btnClose{*this, "btnClose", [this] { Close(true); }};
};

} // namespace ribbon::platform
