#pragma once

#include "game/data/RewardItem.h"

namespace ribbon {

/// The two rows of rewards of the season pass.
enum class PassTrack { Free, Purchase };

struct MasterPassItem {
    Goods type = Goods::none;
    int amount = 0;
    int itemId = 0; ///< of a car or a skin

    /// In the form that is granted and shown everywhere else.
    RewardItem ToReward() const {
        if (type == Goods::car) return {.type = type, .idCar = itemId};
        return {.type = type, .amount = type == Goods::skin ? itemId : amount};
    }

    void Describe(Fields& fields) {
        fields.Required("type", type)("amount", amount)("itemId", itemId);
        fields.Check(IsWalletGoods(type) || IsCard(type) || type == Goods::car || type == Goods::skin,
                     "is of a kind that the pass does not give");
    }
};

/// One tier of the season pass.
struct MasterPassData {
    int level = 0; ///< the tier's number, from 1
    MasterPassItem itemFree;
    MasterPassItem itemPurchase;
    int xPUnlock = 0; ///< the experience from the tier below to this one

    const MasterPassItem& Item(PassTrack track) const { return track == PassTrack::Free ? itemFree : itemPurchase; }

    void Describe(Fields& fields) {
        fields.Required("level", level).Required("itemFree", itemFree).Required("itemPurchase", itemPurchase);
        fields("xPUnlock", xPUnlock).Check(xPUnlock > 0, "needs some experience");
    }
};

} // namespace ribbon
