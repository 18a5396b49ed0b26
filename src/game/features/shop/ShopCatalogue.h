#pragma once

#include "game/data/RewardItem.h"

namespace ribbon {

/// One offer tile of the shop: an amount of one kind of goods.
struct ShopTile {
    Goods goods = Goods::none;
    int value = 0;
    std::string price; ///< the label of its offer
    std::string tag;   ///< a sticker such as "BEST VALUE", or empty

    void Describe(Fields& fields) {
        fields.Required("Goods", goods).Required("Value", value)("Price", price)("Tag", tag);
    }
};

/// A special pack: a bundle of goods under a name.
struct ShopPack {
    std::string name;
    std::string price;
    std::vector<RewardItem> rewards;

    void Describe(Fields& fields) { fields.Required("Name", name)("Price", price).Required("Rewards", rewards); }
};

/// What the shop offers besides the daily deal and the special deals, from `Data/Shop`.
struct ShopCatalogue {
    std::vector<ShopTile> tiles; ///< the offer tiles, each shown in the section of its goods
    std::vector<ShopPack> packs;

    void Describe(Fields& fields) { fields.Required("Tiles", tiles).Required("Packs", packs); }

    /// The shop's catalogue, checked: every tile of goods that a section shows, every pack of goods that can be given.
    static const ShopCatalogue& Get();
};

} // namespace ribbon
