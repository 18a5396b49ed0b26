#pragma once

#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "game/features/specialdeals/DealCountdown.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The popup of a special deal: its car in the deal's skin and wheels, the cash and the end of ads that come with it,
/// and the time left of the day. Home's arrival chain opens it every few minutes, and home's deal button at any time.
///
/// Taking it gives the whole bundle at once, and a second later the popup gives way to the reveal of the car, which
/// leads on to the garage.
class SpecialDealDailyUI : public AnimatedScreen {
public:
    virtual void Appear();
    /// The close button.
    virtual void Close();
    /// Takes the offer, if the store says so.
    void Buy();

    SpecialDealName Deal() const { return specialDealName; }

protected:
    SpecialDealDailyUI(const std::string& name, const std::string& templateName, SpecialDealName deal);

private:
    void OnShowDone() override { ActiveCanvasGroup(); }
    void OnHideDone() override { Deactive(); }

    void ActiveCanvasGroup() { SetInteractable(true); }
    virtual void Deactive();
    void OnTaken();
    /// A second after the purchase: the popup leaves and the car is revealed.
    void Close1();

    const SpecialDealName specialDealName;

    Image imgCar{*this, "imgCar"};
    Text txtName{*this, "txtName"};
    Text txtCash{*this, "txtCash"};
    Group rectCash{*this, "rectCash"}; ///< where the cash flies from
    DealCountdown txtTime{*this, "txtTime"};
    Text txtPrice{*this, "txtPrice"};
    Button btnBuy{*this, "btnBuy", [this] { Buy(); }};
    Button btnClose{*this, "btnClose", [this] { Close(); }};

    bool isAsking = false; ///< the store is asking the player
    bool isBought = false; ///< taken while this popup was open
};

class SpecialDeal1UI : public SpecialDealDailyUI {
public:
    SpecialDeal1UI() : SpecialDealDailyUI("SpecialDeal1UI", "UIDeal1", SpecialDealName::deal1) {}
};

class SpecialDeal2UI : public SpecialDealDailyUI {
public:
    SpecialDeal2UI() : SpecialDealDailyUI("SpecialDeal2UI", "UIDeal2", SpecialDealName::deal2) {}
};

} // namespace ribbon
