#pragma once

#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "platform/Storefront.h"

namespace ribbon {

/// What the store asks the player about a special deal, from its popup or its shop tile alike.
platform::Offer SpecialDealOffer(SpecialDealName deal);

} // namespace ribbon
