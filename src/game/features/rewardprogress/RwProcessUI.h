#pragma once

#include "engine/ui/Viewport.h"
#include "game/data/RewardItem.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

struct RwProcess;

/// The reward bar's screen, opened by a gift button. It shows the step that the last race earned fill the bar; a
/// full bar bursts a box open on its reward. Cash, nitro and shield are taken as they are or doubled for an ad; a car
/// is only given for an ad, and goes by itself when the player lets its countdown run out.
class RwProcessUI : public AnimatedScreen {
public:
    static constexpr float kCarCountdown = 11; ///< seconds a car reward waits for the ad button

    RwProcessUI();

    void Appear();
    /// The bar fills by the new step, then the box opens or the screen leaves.
    void RunProcess();
    /// The ad button: the reward doubled, or the car.
    void BtnAds();
    /// The other button: the reward as it is, or the car let go.
    void BtnNoAds();

    /// Leaves after a step that did not fill the bar.
    void Disappear();
    /// Leaves after a reward was taken or let go.
    void Disappear1();
    /// Leaves to the reveal of a won car, which goes on from there.
    void DisAppear2();

private:
    void OnShowDone() override;
    void OnHideDone() override;
    void ShowBar(float steps);
    void OpenBox();
    void ShowReward(const RwProcess& reward);
    /// Goods fly to the top bar, and the screen leaves once they have landed.
    void PayGoods(const RewardItem& paid);
    void StopCountDown();
    void Leave(bool mayOfferCar);

    Group objSlider{*this, "objSlider"};
    Slider imgRw{objSlider, "imgRw"};
    Text txtCurProcess{objSlider, "txtCurProcess"};
    Group boxOpen{*this, "boxOpen"};
    Group particleOpen{*this, "particleOpen"};
    Group objRewardItem{*this, "objRewardItem"};
    Image imgRWActive{objRewardItem, "imgRWActive"};
    Text txtAmount{objRewardItem, "txtAmount"};
    Group posFxMove{objRewardItem, "posFxMove"};
    Group objRewardCar{*this, "objRewardCar"};
    Viewport imgCar{objRewardCar, "imgCar"}; ///< the car on the preview's turntable
    Text txtNameCar{objRewardCar, "txtNameCar"};
    Text txtMaxSpeed{objRewardCar, "txtMaxSpeed"};
    Slider slideNext{objRewardCar, "slideNext"};
    Group objButtons{*this, "objButtons"};
    Button btnAds{objButtons, "btnAds", [this] { BtnAds(); }};
    Text txtAds{btnAds, "txtAds"};
    Button btnNoAds{objButtons, "btnNoAds", [this] { BtnNoAds(); }};
    Text txtNothank{btnNoAds, "txtNothank"};

    Tween filling;
    Tween _tweenCountDown;
    Tween going; ///< the exit that waits for a step or a payment
};

} // namespace ribbon
