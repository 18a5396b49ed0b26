/*
 * Fills the offer tiles from the catalogue and groups them into sections by their goods. A tile's
 * id is its index in the whole catalogue, not its place in the section, and the same id is what
 * UIShop gets when the tile is bought.
 */
#include "game/features/shop/ItemShop.h"

#include "game/features/shop/UIShop.h"

namespace ribbon {

void ItemShop::Init(int tile) {
    id = tile;
    const ShopTile& offer = ShopCatalogue::Get().tiles.at(tile);
    imgIcon.SetSource(RewardPicture({.type = offer.goods, .amount = offer.value}));
    txtAmount.SetText(RewardAmountText({.type = offer.goods, .amount = offer.value}));
    txtPrice.SetText(offer.price);
    txtTag.SetText(offer.tag);
    txtTag.SetActive(!offer.tag.empty());
}

void ItemShop::Buy() {
    UIShop::Instance().BuyWithIAP(id);
}

ShopSection::ShopSection(Widget& parent, std::string name, Goods goods) : Widget(parent, std::move(name)) {
    const std::vector<ShopTile>& tiles = ShopCatalogue::Get().tiles;
    // If tiles 0 and 2 offer cash, the cash section holds them at places 0 and 1, which is why
    // Tile searches by id.
    for (int id = 0; id < std::ssize(tiles); ++id) {
        if (tiles[id].goods == goods) itemShop.Add().Init(id);
    }
}

void ShopSection::Init() {
    for (ItemShop& tile : itemShop) tile.Init(tile.Id());
}

ItemShop& ShopSection::Tile(int id) {
    for (ItemShop& tile : itemShop) {
        if (tile.Id() == id) return tile;
    }
    // Reached for an id whose goods belong to another section.
    throw std::out_of_range("no such tile in this section");
}

} // namespace ribbon
