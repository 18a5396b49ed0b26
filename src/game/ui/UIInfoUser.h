#pragma once

#include "game/data/Goods.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The bar across the top of the menus: cash, car experience and energy, each with a "+" that opens the shop.
///
/// Whoever grants or spends goods changes the wallet first, without a refresh, and then asks the bar to animate: icons
/// fly to a counter, or from the cash counter to what was bought, and the counter counts one step at each arrival. The
/// bar never changes the wallet. While icons of several animations are in flight a counter shows what has arrived so
/// far; once the last has landed it shows the wallet as it is.
class UIInfoUser : public AnimatedScreen {
public:
    UIInfoUser();

    /// Shows the wallet and the energy as they are now.
    void Init();
    void Show();
    void Hide();

    void UpdateCashText();
    void UpdateExpCarText();
    void UpdateEnergyText();

    /// `value` of `goods` flies from `from` to its counter. `countItem` -1 lets the amount decide how many icons.
    void AnimationAddItem(int value, Widget& from, Goods goods, float scale = 1, int countItem = -1,
                          Action onDone = {});
    /// `count` leaves the cash counter, or the car-experience counter, for `to`.
    void AnimationUseItem(int count, Widget& to, Goods goods, float scale = 1, Action onDone = {});
    /// The same, and `onItemMoveDone` runs as each icon arrives.
    void AnimationUseItemActionDone(int count, Widget& to, Goods goods, float scale, Action onDone,
                                    Action onItemMoveDone);

    /// Where icons of that kind land.
    Widget& GetRect(Goods goods);

    /// What the counters show now.
    int ShownCash() const { return std::stoi(txtCash.GetText()); }
    int ShownExpCar() const { return std::stoi(txtExpCar.GetText()); }
    std::string ShownEnergy() const { return txtEnergy.GetText(); }

private:
    /// A counter that counts toward a total as icons land on it.
    struct Counter {
        Text& txt;
        Widget& rect;    ///< where icons land or leave
        Widget& trans;   ///< what pulses
        int temp = 0;    ///< the total it ends on
        int pending = 0; ///< of that total, what is still in flight
        int flights = 0; ///< animations under way

        void Show() const { txt.SetNumber(int64_t{temp} - pending); }
    };

    /// One animation's icons, which share its amount between them.
    void Fly(int amount, int icons, Widget& from, Widget& to, Goods goods, float scale, bool spends, Action onDone,
             Action onItemMoveDone);
    /// The counter that icons of that kind reach, or none when they reach one that does not count them.
    Counter* CounterOf(Goods goods);
    void Land(Counter* counter, Widget& trans, int step, bool isLast, bool isEnergy);
    void OnClickOpenShop();

    Group transCash{*this, "transCash"};
    Group rectCash{transCash, "rectCash"};
    Text txtCash{transCash, "txtCash", "0"};
    Button btnAddCash{transCash, "btnAddCash", [this] { OnClickOpenShop(); }};

    Group transExpCar{*this, "transExpCar"};
    Group rectExpCar{transExpCar, "rectExpCar"};
    Text txtExpCar{transExpCar, "txtExpCar", "0"};
    Button btnAddExpCar{transExpCar, "btnAddExpCar", [this] { OnClickOpenShop(); }};

    Group transEnergy{*this, "transEnergy"};
    Group rectEnergy{transEnergy, "rectEnergy"};
    Text txtEnergy{transEnergy, "txtEnergy"};
    Button btnAddEnergy{transEnergy, "btnAddEnergy", [this] { OnClickOpenShop(); }};

    Counter cash{txtCash, rectCash, transCash};
    Counter expCar{txtExpCar, rectExpCar, transExpCar};
};

} // namespace ribbon
