#pragma once

#include "engine/ui/Animator.h"
#include "game/core/SingletonAbstract.h"
#include "game/data/Goods.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// One of the three reward boxes: it turns while closed, bursts open when taken, and then shows it has been.
class ItemBoxRW : public Widget {
public:
    ItemBoxRW(Widget& parent, std::string name);

    void OpenFree();
    /// For a watched rewarded ad.
    void OpenAds();
    void OpenBox();
    void SetFree();
    void SetAds();
    void PlayRot() { anim.Play("boxrot"); }
    void Stop() { anim.Play("idle"); }
    bool IsOpen() const { return isOpen; }

private:
    friend class UILevelRW;

    Animator anim{*this, "anim"};
    Button buttonFree{*this, "buttonFree", [this] { OpenFree(); }};
    Button buttonAds{*this, "buttonAds", [this] { OpenAds(); }};
    Group claimed{*this, "claimed"};
    bool isOpen = false;
};

/// The level reward boxes: three boxes, the first free and each further one for a watched ad. Each gives 300 cash
/// except the one that holds the set's prize, a paint or neon that is only ever a prize, or 500 cash once none is
/// left. The prize lies in the first box of the player's first two sets, may lie in the second (30 %), and else in the
/// last. A gift button opens a set for every third finished race.
///
/// The set is counted as taken with its first box's payment, so that a restart before it leaves the set due and one
/// after it does not give it again.
class UILevelRW : public SingletonAbstract<UILevelRW, AnimatedScreen> {
public:
    static constexpr int kBoxes = 3;
    static constexpr int kRacesPerSet = 3;
    static constexpr int kCash = 300;
    static constexpr int kPrizeCash = 500; ///< when no prize paint or neon is left

    UILevelRW();

    /// Sets earned by races and not yet opened.
    static int SetsDue();

    /// Opens a set and chooses its prize.
    void Appear();
    /// A box was opened.
    void UnableImageGoods();
    /// Decides and pays what the opened box holds.
    void GetGoods();
    void CheckBox();
    /// The won good flies out of the box.
    void MoveBox(ItemBoxRW& box);
    void BoxPlayRot();
    void BoxStopRot();
    /// The close button: a race is prepared and the player goes on.
    void Disappear();
    /// Closes without going anywhere, for the reveal of a prize that leads on by itself.
    void HideUI();

    int CountBox() const { return countBox; }
    Goods Prize() const { return goodRW; }
    int PrizeId() const { return idUnlock; }

private:
    void LateAwake() override;
    void OnShowDone() override;

    void ChoosePrize();
    /// Gives the prize, or cash.
    void Pay(bool isPrize);

    List<ItemBoxRW> itemBox{*this, "itemBox", kBoxes};
    Group objGoods{*this, "objGoods"};
    Image imageGood{objGoods, "imageGood"};
    Text goodsTxt{objGoods, "goodsTxt"};
    Button close{*this, "close", [this] { Disappear(); }};
    Image imgCash{*this, "imgCash"};
    Image imgNeon{*this, "imgNeon"};
    Image imgSkin{*this, "imgSkin"};
    Tween flight;

    Goods goods = Goods::cash; ///< what the last box gave
    int countBox = kBoxes;     ///< boxes still closed
    int idUnlock = -1;
    Goods goodRW = Goods::cash;
    bool isGetGood = false; ///< the prize has been given in this set
    int number = 0;         ///< this set's number among all the player has opened, from 1
};

} // namespace ribbon
