#pragma once

#include "game/features/masterpass/MasterPassData.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/widgets/ImageIcon.h"

namespace ribbon {

/// One reward in the list of a season that has ended.
class ItemPopupMasterPassReceive : public Widget {
public:
    using Widget::Widget;

    void Init(const MasterPassItem& data, bool isFree);
    void HideLock() { objLock.SetActive(false); }

private:
    ImageIcon imageIcon{*this, "imageIcon"};
    Group objLock{*this, "objLock"};
};

/// At the end of a season, before the next one empties the claims: the reached tiers' rewards that were never taken,
/// free and premium. Closing takes all that can be taken; taking the premium offer here grants the premium ones too.
/// The next season waits while this is open.
class PopupMasterPassReceive : public AnimatedScreen {
public:
    PopupMasterPassReceive() : AnimatedScreen("PopupMasterPassReceive", "UIPopupMasterPass") {}

    void Show();
    /// Whether closing would grant anything.
    bool CanClaim() const;

private:
    void OnHideDone() override;
    void BuildList(PassTrack track);
    /// Grants everything that can be claimed, and shows the counted goods flying to the top bar.
    void OnClickClaim();
    /// Grants one track's claimable rewards, each counted one flying from its cell; cars and paints wait for their
    /// reveal.
    void ClaimTrack(PassTrack track);
    void OnClickClose();
    void OnClickBuy();
    void OnPremiumTaken();
    /// Reveals, one after another, the cars and paints that the claims gave, and then goes on.
    void RevealNext(Action then);

    Text txtSeason{*this, "txtSeason"};
    Group objClaimedAll{*this, "objClaimedAll"};
    Group objClaimedAllPurChase{*this, "objClaimedAllPurChase"};
    Group contentFree{*this, "contentFree"};
    List<ItemPopupMasterPassReceive> itemsFree{contentFree, "itemsFree"};
    Group contentPurchase{*this, "contentPurchase"};
    List<ItemPopupMasterPassReceive> itemsPurchase{contentPurchase, "itemsPurchase"};
    Button btnClose{*this, "btnClose", [this] { OnClickClose(); }};
    Button btnPurchase{*this, "btnPurchase", [this] { OnClickBuy(); }};

    std::vector<RewardItem> reveals; ///< claimed, and not yet revealed
    bool isClosing = false;
    bool isAsking = false; ///< the store is asking the player
};

} // namespace ribbon
