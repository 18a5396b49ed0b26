#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/RewardItem.h"

namespace ribbon {

/// `deal4` stands for no deal. The names are stored.
RIBBON_ENUM(SpecialDealName, deal1, deal2, deal4);

/// What a deal holds, besides the end of ads.
struct SpecialDeal {
    int cash = 0;
    int idCar = 0;
    int idSkin = 0;
    int idWheel = 0;
    std::string price; ///< the label of its offer

    /// Of `deal1` or `deal2`.
    static const SpecialDeal& Of(SpecialDealName name);
    std::vector<RewardItem> Rewards() const;

    void Describe(Fields& fields) {
        fields("cash", cash)("idCar", idCar)("idSkin", idSkin)("idWheel", idWheel)("price", price);
    }
};

struct DataSpecialDeal {
    int idCard = 7;                                  ///< only carried along
    std::map<SpecialDealName, int> dicDealPurchased; ///< 1 once bought
    DateTime lastDate = DateTime::Today();           ///< of the last rotation
    std::string currentDeal = "deal1";
    DateTime lastPurchaseTime = lastDate;
    DateTime lastShowTime = lastDate; ///< of a deal's popup

    void Describe(Fields& fields);
};

/// The two one-time bundles. One of them is on offer at a time; they take turns by the day until they are bought.
class DataSpecialDealManager : public SingletonAbstract<DataSpecialDealManager> {
public:
    using SingletonAbstract::SingletonAbstract;

    void Init();

    SpecialDealName GetSpecialDealName() const;
    bool IsPurchased(SpecialDealName deal) const { return data.dicDealPurchased.at(deal) != 0; }
    /// Puts the remaining deal on offer once a purchase lies a few minutes back. Does not save.
    void GetCurrentDeal();
    /// Picks an unbought deal, another than the present one if it can. Does not save.
    void GetNewDeal();
    /// Records a purchase. `TakeDeal` grants it too.
    void CallPurchase(SpecialDealName deal);
    /// Gives the player a deal that has been paid for: its cash, car, skin and wheel, and the end of ads. Then the deal
    /// is bought. False, with nothing changed, for `deal4` or a deal that was bought before.
    bool TakeDeal(SpecialDealName deal);

    /// Whether the last popup lies far enough back for the home screen to open another.
    bool IsPopupDue() const;
    void MarkPopupShown();

    void SaveData() const;

    DataSpecialDeal data;
    bool isShowDeal = false; ///< a popup that the home screen opened by itself is up

private:
    void RepairData();
};

} // namespace ribbon
