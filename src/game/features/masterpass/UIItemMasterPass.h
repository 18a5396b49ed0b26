#pragma once

#include "engine/ui/Widgets.h"
#include "game/features/masterpass/MasterPassData.h"

namespace ribbon {

/// One reward of a tier's row, on the free track or the premium one. It shows what the tier gives and whether it can be
/// claimed yet; a claim pays at once, and a second tap finds it claimed.
class ItemMasterPassCommon : public Widget {
public:
    ItemMasterPassCommon(Widget& parent, std::string name, PassTrack track);

    void Init(const MasterPassData& data);

protected:
    /// Grants the reward, and shows it flying to the top bar or revealed.
    virtual void OnClickClaim();
    /// Whether the reward is the player's to take, were the track open.
    bool IsReachable() const;
    void SetCompleted(bool isCompleted);

    PassTrack track;
    const MasterPassData* data = nullptr;

    Group parActive{*this, "parActive"}; ///< the glow of a reward that waits
    Group objCompleted{*this, "objCompleted"};
    Image rectIcon{*this, "rectIcon"};
    Text txtCount{*this, "txtCount"};
    Button btnClaim{*this, "btnClaim", [this] { OnClickClaim(); }};
};

class ItemMasterPassFree : public ItemMasterPassCommon {
public:
    ItemMasterPassFree(Widget& parent, std::string name)
        : ItemMasterPassCommon(parent, std::move(name), PassTrack::Free) {}

private:
    void OnClickClaim() override;
};

/// Locked, with a way to the premium offer, until the premium track is opened.
class ItemMasterPassPurchase : public ItemMasterPassCommon {
public:
    ItemMasterPassPurchase(Widget& parent, std::string name);

    void Init(const MasterPassData& data);

private:
    Group objLock{*this, "objLock"};
    Button btnPurchase{*this, "btnPurchase", [this] { OnClickPurchase(); }};

    void OnClickPurchase();
};

/// One tier of the season: its number on the track between its two rewards, and, on the tier that comes next, the
/// button that buys it with cash.
class UIItemMasterPass : public Widget {
public:
    UIItemMasterPass(Widget& parent, std::string name) : Widget(parent, std::move(name)) {}

    void Init(const MasterPassData& data);
    /// Again with the season as it is now.
    void ReInit() { Init(*data); }
    void ReInitPurchase() { itemPurchase.Init(*data); }

    int Tier() const { return data ? data->level : 0; }
    /// The tier's badge, where the cash for it flies to.
    Widget& RectBuyXp() { return rectBuyXp; }
    Button& BuyButton() { return btnBuyXp; }

private:
    void OnClickBuy();

    const MasterPassData* data = nullptr;

    Group rectBuyXp{*this, "rectBuyXp"};
    Text txtLevel{rectBuyXp, "txtLevel"};
    Group objCurrent{*this, "objCurrent"};
    ItemMasterPassFree itemFree{*this, "itemFree"};
    ItemMasterPassPurchase itemPurchase{*this, "itemPurchase"};
    Button btnBuyXp{*this, "btnBuyXp", [this] { OnClickBuy(); }};
    Text txtCashLevelUp{btnBuyXp, "txtCashLevelUp"};
};

} // namespace ribbon
