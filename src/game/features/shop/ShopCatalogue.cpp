/*
 * Reads the shop's catalogue and checks it before anyone gets it, so that the shop's code can show
 * and grant its entries without checks of its own.
 */
#include "game/features/shop/ShopCatalogue.h"

#include "engine/data/Resources.h"

namespace ribbon {
namespace {

constexpr const char* kPath = "Data/Shop";
constexpr int kPacks = 3;

// These are the goods that UIShop has sections for; a tile of another kind would be shown in none
// of them.
bool IsTileGoods(Goods goods) {
    return goods == Goods::cash || goods == Goods::nitro || goods == Goods::shield || goods == Goods::energy;
}

/// Goods that a pack may give: what the wallet counts and the part cards, which need no reveal.
bool IsPackGoods(Goods goods) {
    return IsWalletGoods(goods) || IsCard(goods);
}

} // namespace

const ShopCatalogue& ShopCatalogue::Get() {
    // The checks run inside the function handed to Cached, together with the reading, not at each
    // call of Get.
    return *Content().Cached<ShopCatalogue>(kPath, [] {
        const Json json = Content().Read(kPath);
        auto catalogue = json.As<ShopCatalogue>();
        for (const ShopTile& tile : catalogue.tiles) {
            if (!IsTileGoods(tile.goods) || tile.value <= 0) json["Tiles"].Fail("needs cash, nitro, shield or energy");
        }
        if (catalogue.packs.size() != kPacks) json["Packs"].Fail("needs three packs");
        for (const ShopPack& pack : catalogue.packs) {
            const bool isGiven = std::ranges::all_of(
                pack.rewards, [](const RewardItem& r) { return IsPackGoods(r.type) && r.amount > 0; });
            // all_of is true for an empty list, so a pack without rewards has to be caught
            // separately.
            if (pack.rewards.empty() || !isGiven)
                json["Packs"].Fail("needs goods for the wallet or cards in every pack");
        }
        return catalogue;
    });
}

} // namespace ribbon
