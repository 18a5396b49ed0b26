#pragma once

#include "engine/ui/Widgets.h"
#include "game/features/shop/ShopCatalogue.h"

namespace ribbon {

/// An offer tile of the shop: an amount of cash, nitro, shields or energy for its price.
class ItemShop : public Widget {
public:
    using Widget::Widget;

    /// Shows tile `id` of the catalogue, which its button buys.
    void Init(int id);
    int Id() const { return id; }
    /// Where the goods fly from.
    Widget& Rect() { return rect; }

private:
    void Buy();

    Group rect{*this, "rect"};
    Image imgIcon{rect, "imgIcon"};
    Text txtAmount{*this, "txtAmount"};
    Text txtPrice{*this, "txtPrice"};
    Text txtTag{*this, "txtTag"};
    Button btnBuy{*this, "btnBuy", [this] { Buy(); }};

    int id = -1;
};

/// The shop's section of one kind of goods: the tiles of the catalogue that offer it.
class ShopSection : public Widget {
public:
    ShopSection(Widget& parent, std::string name, Goods goods);

    /// Shows the tiles as the catalogue has them.
    void Init();
    ItemShop& Tile(int id);

private:
    List<ItemShop> itemShop{*this, "itemShop"};
};

} // namespace ribbon
