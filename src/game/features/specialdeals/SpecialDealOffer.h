#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/Widgets.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "platform/Storefront.h"

namespace ribbon {

// What the popup and the shop tile of a special deal do alike.

/// The widgets in which a deal shows what it holds.
struct DealContents {
    Image& imgCar;
    Text& txtName;
    Text& txtCash;
    Text& txtPrice;
};

/// Shows the deal's car in its skin, the car's name, the cash and the price.
void ShowDealContents(SpecialDealName deal, const DealContents& view);
/// What the store asks the player about a special deal.
platform::Offer SpecialDealOffer(SpecialDealName deal);
/// Gives a deal that the store has sold, its cash flying from `from` to the top bar. False, with nothing given, for a
/// deal that is no longer on offer.
bool GiveSpecialDeal(SpecialDealName deal, Widget& from);
/// Opens the reveal of the deal's car in its skin and wheels, whose closing leads to the garage.
void RevealSpecialDeal(SpecialDealName deal);

} // namespace ribbon
