#pragma once

#include "engine/data/Json.h"

namespace ribbon {

/// How a catalogue item is obtained: for cash, for watched ads, by taking an offer, or only as a prize or in a deal.
RIBBON_ENUM(Currency, coin, ads, offer, limited);

struct Price {
    Currency currency = Currency::coin;
    float priceFloat = 0; ///< the cash, or the number of ads
    std::string priceStr; ///< the label of a limited item, or the name of the offer

    /// Whether the gift boxes may draw the item.
    bool IsPrize() const { return currency == Currency::limited && priceStr == "Prize Offer"; }

    void Describe(Fields& fields) {
        fields.Required("currency", currency)("priceFloat", priceFloat)("priceStr", priceStr);
        const bool counted = currency == Currency::coin || currency == Currency::ads;
        fields.Check(counted ? priceFloat > 0 : !priceStr.empty(), counted ? "needs an amount" : "needs a label");
    }
};

} // namespace ribbon
