#pragma once

#include "game/data/Goods.h"
#include "game/services/AdPlacements.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// A booster offered before a race, nitro or shield. The first time it comes it gives one for free, and only that can
/// be taken; every later time it offers two for a rewarded ad or thirty for taking the store's offer, or the player
/// closes it. The race waits while it is open: the player presses start again once it has gone.
class BoosterPopup : public AnimatedScreen {
public:
    static constexpr int kFree = 1;
    static constexpr int kForAd = 2;
    static constexpr int kForOffer = 30;

    /// Opens it, with the free booster alone while that has not been taken.
    void Show();
    /// Whether its free booster has been taken.
    bool IsFreeTaken() const;

protected:
    struct Kind {
        Goods goods;         ///< nitro or shield
        const char* flagKey; ///< stored 1 once the free one has been taken
        AdPosRw adPosition;
        const char* title; ///< of the store's offer
    };

    BoosterPopup(const std::string& name, const std::string& templateName, Kind kind);

private:
    void OnClickFree();
    void OnClickAds();
    void OnClickIap();
    void OnClickCLose();
    /// Adds the boosters to the wallet, flies them from `from` to the top bar and closes.
    void Grant(int count, Widget& from);
    /// The offer button's label: the thirty and the price that the shop asks for them.
    static std::string OfferLabel(Goods goods);

    Kind kind;
    Button btnFree{*this, "btnFree", [this] { OnClickFree(); }};
    Button btnAds{*this, "btnAds", [this] { OnClickAds(); }};
    Button btnIap{*this, "btnIap", [this] { OnClickIap(); }};
    Text txtPriceIap{btnIap, "txtPriceIap"};
    Button btnClose{*this, "btnClose", [this] { OnClickCLose(); }};
    bool isAsking = false; ///< the store is asking the player
};

class BoostsNitroUI : public BoosterPopup {
public:
    BoostsNitroUI();

    void Appear() { Show(); }
};

class UIBoosterShield : public BoosterPopup {
public:
    UIBoosterShield();
};

} // namespace ribbon
