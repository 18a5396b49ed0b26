#pragma once

#include "engine/core/Enum.h"
#include "game/core/SingletonAbstract.h"
#include "game/features/shop/DailyDealUI.h"
#include "game/features/shop/ItemShop.h"
#include "game/features/shop/SpecialPackShop.h"
#include "game/features/specialdeals/DealInshopUI.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// Where the shop was opened from, which its closing returns to.
RIBBON_ENUM(StateOpenShop, Home, Gara, UserInfo);

/// The shop: one scrolling page of the daily deal, the tiles of cash, nitro, shields and energy, the three special
/// packs and the special deal of the day. Taking a tile or a pack gives its goods, which fly to the top bar, and
/// switches the ads off for good.
///
/// It opens from home, from the garage's not-enough popup and from the top bar's "+" buttons, over the top bar's
/// screen, and closing it returns there. While something is left of the daily deal, the deal comes first; once all is
/// taken, it goes to the end.
class UIShop : public SingletonAbstract<UIShop, AnimatedScreen> {
public:
    static constexpr int kSections = 7; ///< the special deal's tile counting as one

    UIShop();

    void Appear(StateOpenShop state);
    /// Leaves for the garage that the reveal of a deal's car opens.
    void CloseToGara();
    /// The back button.
    void Back();

    /// Tile `id` of the catalogue: the store asks, and taking it gives its goods.
    void BuyWithIAP(int id);
    void AddGoods(int id);

    StateOpenShop State() const { return _state; }
    /// The section's place from the top, 0 for the first.
    int PlaceOf(const Widget& section) const { return section.Get<int>("order", -1); }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Puts the sections in their order, the tile of the deal on offer among them.
    void OrderSections();
    ShopSection& SectionOf(int id);

    Group scroll{*this, "scroll"}; ///< the scrolled content
    DailyDealUI dailyDealUI{scroll, "dailyDealUI"};
    ShopSection trsCash{scroll, "trsCash", Goods::cash};
    DealInshopUI trsDeal1{scroll, "trsDeal1", SpecialDealName::deal1};
    DealInshopUI trsDeal2{scroll, "trsDeal2", SpecialDealName::deal2};
    SpecialPackShop specialPackShop{scroll, "specialPackShop"};
    ShopSection trsEnergy{scroll, "trsEnergy", Goods::energy};
    ShopSection trsNitro{scroll, "trsNitro", Goods::nitro};
    ShopSection trsShield{scroll, "trsShield", Goods::shield};
    Button btnBack{*this, "btnBack", [this] { Back(); }};

    StateOpenShop _state = StateOpenShop::Home;
    int scrollSerial = 0; ///< rises at each opening, which the view takes as a scroll to the top
};

} // namespace ribbon
