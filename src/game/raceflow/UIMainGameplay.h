#pragma once

#include "game/features/luckymachine/UICoinMachine.h"
#include "game/raceflow/SliderCustom.h"
#include "game/services/ImmersiveMainGame.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The race HUD. Before the start it is a large area that says how to drive and starts the race when tapped; during
/// the race it shows the place in the field, the speed, how far along the track the car is, the race clock, the
/// nitro button with its count or its offer of an ad, the shield count, the lap-two notice, the timer bars of a
/// nitro and a speed pad, and the pause button. It only shows and passes on: the race itself is the race manager's.
///
/// Touches that miss its buttons go through to the game, which steers by them.
class UIMainGameplay : public AnimatedScreen {
public:
    UIMainGameplay();

    /// The pre-race layout, behind the start button.
    void Init();
    /// The race layout, at the start.
    void Appear();
    void AppearTryCar();
    /// Waiting for a test drive to start.
    void ShowPause();
    /// Leaves with the input mask up, and with the top bar when asked.
    void DisAppear(bool isShowUserInfo);

    void SetTextShield(bool isPlayAnim);
    /// The nitro button's face: the count, or the ad that gives two.
    void CheckNitroImage();
    /// A nitro has started: the count hides.
    void CallNitro();
    void ShowNoticeLapTwo();
    /// The player has finished: nothing more may be pressed.
    void EndGame();
    /// 3, 2, 1 with the game stopped, and then `onDone`.
    void ShowCountDown(Action onDone);
    /// The pause button.
    void Pause();
    /// A lucky coin has been taken.
    void ShowCoinMachine() { uICoinMachine.Show(); }
    void ShowImmersiveAds();
    void HideImmersiveAds();

    /// Seconds since the start, in game time.
    float RaceTime() const { return time; }

    // The timer bars, which the player's car drives
    SliderCustom sliderCustomNitro{*this, "sliderCustomNitro"};
    SliderCustom sliderSpeedRoad{*this, "sliderSpeedRoad"};

private:
    void Update() override;
    void ShowTime();

    Button btnStart;

    Group objPos{*this, "objPos"};
    Text txtPosTitle{objPos, "txtPosTitle", "POS"};
    Text txtPos{objPos, "txtPos", "3"};
    Text txtPosMax{objPos, "txtPosMax", "/6"};
    Text txtLevel{*this, "txtLevel"};

    Group objSpeed{*this, "objSpeed"};
    Text txtSpeed{objSpeed, "txtSpeed", "0"};
    Slider imgSpeedBar{objSpeed, "imgSpeedBar"};

    Group objBarMap{*this, "objBarMap"};
    Slider imgBarRoad{objBarMap, "imgBarRoad"};

    Group objTime{*this, "objTime"};
    Text txtTime{objTime, "txtTime", "00:00:00"};

    Group objFade{*this, "objFade"};

    Group objBtnNitro{*this, "objBtnNitro"};
    Button btnNitro;
    Text txtNitro{objBtnNitro, "txtNitro"};
    Group adsObj{objBtnNitro, "adsObj"};

    Group objShield{*this, "objShield"};
    Animator animShield{objShield, "animShield"};
    Text txtShield{objShield, "txtShield"};

    Group objPause{*this, "objPause"};
    Button btnPause{objPause, "btnPause", [this] { Pause(); }};

    Group objInfoLap{*this, "objInfoLap"};
    Text txtInfoLap{objInfoLap, "txtInfoLap"};
    Group objNoticeLap{*this, "objNoticeLap"};

    Group objCountDown{*this, "objCountDown"};
    Text txtCountDown{objCountDown, "txtCountDown"};

    ImmersiveMainGame adsIMS{*this, "adsIMS"};
    UICoinMachine uICoinMachine{*this, "uICoinMachine"};

    float time = 0;
    int _numberLapMap = 1;
    bool _canSetTime = false;
    Tween _tweenImmersiveAds;
    Tween noticeLap;
};

} // namespace ribbon
