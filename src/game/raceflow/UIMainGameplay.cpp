/*
 * Lays out the race HUD for each phase and fills its readouts from the player's car. Init resets
 * everything behind the start button with the race clock held, and Appear runs Init again before
 * it lets the clock go. From then on Update polls the race manager every frame for place, speed
 * and progress, and stops doing so once the car has won. Nitro, shield and lap changes don't go
 * through Update: their own methods must be called when the values change.
 */
#include "game/raceflow/UIMainGameplay.h"

#include "engine/data/PreferenceStore.h"
#include "engine/time/FrameClock.h"
#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/race/LevelMapControl.h"
#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/RaceTime.h"
#include "game/raceflow/UIGamePause.h"
#include "game/raceflow/kart/UISuperKart.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kAppearSeconds = 0.45f;
constexpr float kTryCarSeconds = 0.4f;
constexpr float kShieldSeconds = 0.3f;
constexpr float kNativeAdDelay = 10; ///< seconds of real time after the start
constexpr float kCountDownSeconds = 3;
constexpr float kCountDownFade = 0.3f;
constexpr float kNoticeFade = 0.3f;
constexpr float kNoticeHold = 1;

int PlayerLevel() {
    return DataLevelManager::Instance().level;
}

ModeGame Mode() {
    return DataModeGameController::Instance().modeGame;
}

std::string LapText(int lap, int laps) {
    return fmt::format("LAP <color=#FFD800>{}</color>/{}", lap, laps);
}

} // namespace

// btnNitro is built inside objBtnNitro, so that group must stay declared ahead of it in the class.
UIMainGameplay::UIMainGameplay()
    : AnimatedScreen("UIMainGameplay"),
      btnStart(*this, "btnStart", [] { GameManager::Instance().StartButton(); }),
      btnNitro(objBtnNitro, "btnNitro", [] { GameManager::Instance().CallNitro(); }) {
    // Releases the mask that the start may have raised.
    anim.AddState("appear", kAppearSeconds).OnEnd([] { Hub().HideMaskBlock(); });
    anim.AddState("AppearTryCar", kTryCarSeconds);
    if (DataLuckyMachine* lucky = DataLuckyMachine::Find())
        lucky->coinShown.Connect(*this, [this] { ShowCoinMachine(); });
    animShield.AddState("ShowShield", kShieldSeconds);
    animShield.AddState("HideShield", kShieldSeconds);
}

void UIMainGameplay::Init() {
    PlayIn();
    adsIMS.Init();
    objCountDown.SetActive(false);
    uICoinMachine.SetActive(false);
    // All five groups come on first, since ShowPause or a tank race may have left some hidden; the
    // tank's exceptions follow.
    for (Group* group : {&objPos, &objSpeed, &objBarMap, &objTime, &objFade}) group->SetActive(true);
    // A tank runs alone, and its own display shows its speed.
    if (Mode() == ModeGame::DestroyTank) {
        objPos.SetActive(false);
        objSpeed.SetActive(false);
    }
    btnStart.SetActive(true);
    // At player level 1 the pause button stays hidden, and so does the nitro button further down.
    objPause.SetActive(PlayerLevel() > 1);
    objNoticeLap.SetActive(false);
    objInfoLap.SetActive(false);
    SetTextShield(false);
    objShield.SetActive(DataUserManager::Instance().data.shield > 0);
    // Holds the clock at zero while the start button waits, because Update adds time only when
    // this is set.
    _canSetTime = false;
    time = 0;
    txtSpeed.SetText("0");
    imgSpeedBar.SetValue(0);
    imgBarRoad.SetValue(0);
    txtPos.SetText("3");
    txtTime.SetText(FormatRaceClock(0));

    const GameManager* race = GameManager::Find();
    if (race) {
        const CarController& car = race->Player();
        // A bar stays up if the car's boost is still running; without a race both are left as they
        // are.
        if (!car.isNitro) sliderCustomNitro.DeActive();
        if (!car.isIncreaseSpeedRoad) sliderSpeedRoad.DeActive();
    }
    // In every mode, the tank's run included: a nitro lifts the tank past its fixed top speed like any car.
    objBtnNitro.SetActive(PlayerLevel() > 1);
    CheckNitroImage();
    txtPosMax.SetText(DataMapManager::Instance().IsBossRace() ? "/2" : "/6");
    // With no race or no map loaded yet, the lap count falls back to 1, which keeps the lap
    // display off.
    const LevelMapControl* map = race ? race->CurLevelmap() : nullptr;
    _numberLapMap = map ? map->levelConfig.lapsNumber : 1;
}

void UIMainGameplay::Appear() {
    Init();
    btnStart.SetActive(false);
    // Outside the normal mode the level shown is the super kart one. The label itself is hidden in
    // normal races, along with the place title.
    const int level = Mode() == ModeGame::Normal ? PlayerLevel() : DataLevelManager::Instance().levelSuperKart;
    txtLevel.SetText("LEVEL " + std::to_string(level));
    // Must come after Init, which clears it.
    _canSetTime = true;
    txtInfoLap.SetText(LapText(1, _numberLapMap));
    // Only a race of exactly two laps shows the lap display, which opens at "LAP 1/2".
    if (_numberLapMap == 2) objInfoLap.SetActive(true);
    anim.Play("appear");
    const bool normal = Mode() == ModeGame::Normal;
    txtLevel.SetActive(!normal);
    txtPosTitle.SetActive(!normal);
    CheckNitroImage();

    // Drops the timer of an earlier start, so that a restart within its ten seconds doesn't leave
    // two of them pending.
    _tweenImmersiveAds.Stop();
    const int stage = DataMapManager::Instance().GetLevelUnlockItem();
    if (!AdsManager::IsAdFree() && stage >= DataUserManager::Instance().configTesting.levelShowImmersiveInGame) {
        _tweenImmersiveAds = AfterUnscaled(kNativeAdDelay, [this] { ShowImmersiveAds(); });
    }
}

// Brings back only three of the groups that ShowPause hid: place, nitro and shield stay hidden
// during a test drive.
void UIMainGameplay::AppearTryCar() {
    for (Group* group : {&objSpeed, &objBarMap, &objTime}) group->SetActive(true);
    btnStart.SetActive(false);
    anim.Play("AppearTryCar");
    time = 0;
    txtSpeed.SetText("0");
    imgSpeedBar.SetValue(0);
    imgBarRoad.SetValue(0);
}

void UIMainGameplay::ShowPause() {
    SetActive(true);
    for (Group* group : {&objBtnNitro, &objPos, &objSpeed, &objBarMap, &objTime, &objShield}) group->SetActive(false);
    btnStart.SetActive(false);
    sliderCustomNitro.DeActive();
}

void UIMainGameplay::DisAppear(bool isShowUserInfo) {
    // A native ad that was still to come would otherwise appear over the menus.
    _tweenImmersiveAds.Stop();
    PlayOut(Mask::Held);
    // Stopping the timer covers an ad still to come; this covers one already on screen.
    HideImmersiveAds();
    if (Hub().IsShowing<UISuperKart>()) Hub().Get<UISuperKart>().SetActive(false);
    if (isShowUserInfo) Hub().ShowUIInfoUser();
}

void UIMainGameplay::SetTextShield(bool /*isPlayAnim*/) {
    const int shields = DataUserManager::Instance().data.shield;
    txtShield.SetNumber(shields);
    animShield.Play(shields > 0 ? "ShowShield" : "HideShield");
}

void UIMainGameplay::CheckNitroImage() {
    const int nitro = DataUserManager::Instance().data.nitro;
    adsObj.SetActive(nitro <= 0);
    // With 3 nitros the face reads "x3"; with none it reads "+2" and the ad mark shows.
    txtNitro.SetText(nitro <= 0 ? "+2" : "x" + std::to_string(nitro));
    txtNitro.SetActive(true);
}

void UIMainGameplay::CallNitro() {
    if (txtNitro.IsActive()) txtNitro.SetActive(false);
}

void UIMainGameplay::ShowNoticeLapTwo() {
    if (_numberLapMap == 2) txtInfoLap.SetText(LapText(2, 2));
    // A notice still running would go on driving the same alpha and scale, and its end would hide
    // the new one.
    noticeLap.Stop();
    objNoticeLap.SetAlpha(0);
    objNoticeLap.SetScale(3);
    objNoticeLap.SetActive(true);
    // Shrinks from triple size while fading in, holds, then fades out: 0.3 + 1 + 0.3 = 1.6 seconds
    // in all. Pause needs its namespace here because the class has a Pause of its own.
    noticeLap = Animate(FadeTo(objNoticeLap, 1, kNoticeFade))
                    .With(ScaleTo(objNoticeLap, 1, kNoticeFade, Ease::OutQuad))
                    .Then(ribbon::Pause(kNoticeHold))
                    .Then(FadeTo(objNoticeLap, 0, kNoticeFade))
                    .OnComplete([this] { objNoticeLap.SetActive(false); });
}

void UIMainGameplay::EndGame() {
    Hub().ShowMaskBlock();
}

void UIMainGameplay::ShowCountDown(Action onDone) {
    // Stops game time, so the animation below has to be unscaled or it would never advance.
    Clock().SetScale(0);
    objCountDown.SetAlpha(1);
    objCountDown.SetScale(1);
    objCountDown.SetActive(true);
    const auto show = [this](float value) { txtCountDown.SetNumber(static_cast<long long>(std::floor(value))); };
    // The value falls by one each second and is floored: 3.4 shows as 3, 2.9 as 2. The last number
    // then grows to double size as it fades.
    Animate(Between(4.f, 1.f, kCountDownSeconds, show, Ease::Linear))
        .Then(ScaleTo(objCountDown, 2, kCountDownFade, Ease::Linear))
        .With(FadeTo(objCountDown, 0, kCountDownFade))
        .Unscaled()
        .OnComplete([this, onDone = std::move(onDone)] {
            objCountDown.SetActive(false);
            // Game time runs again before the callback, so whatever it starts isn't frozen.
            Clock().SetScale(1);
            if (onDone) onDone();
        });
}

void UIMainGameplay::Pause() {
    AudioManager& audio = AudioManager::Instance();
    audio.GoShop();
    audio.Click();
    Hub().Get<UIGamePause>().Appear();
    AdsManager::Instance().ShowForceAds(AddButton::gameplay_pause_on);
}

void UIMainGameplay::ShowImmersiveAds() {
    adsIMS.Show();
}

void UIMainGameplay::HideImmersiveAds() {
    adsIMS.Hide();
}

void UIMainGameplay::Update() {
    const GameManager* race = GameManager::Find();
    if (!race) return;
    const CarController& car = race->Player();
    // Freezes the readouts and the clock at the finish, so RaceTime keeps the finishing time.
    if (car.isWin) return;
    // GetPos counts from 0, so the leader's 0 shows as 1.
    txtPos.SetNumber(race->GetPos() + 1);
    txtSpeed.SetNumber(static_cast<long long>(std::floor(car.speedKmPerHour)));
    // The floor of 1 keeps a top speed of zero from dividing; 90 of 180 km/h fills half the bar.
    imgSpeedBar.SetValue(car.speedKmPerHour / std::max(1.f, car.GetMaxSpeedKmperHourNitro()));
    imgBarRoad.SetValue(car.posNormalize);
    if (_canSetTime) {
        // Scaled time, so a countdown or any other stop of the clock adds nothing.
        time += Clock().Delta();
        ShowTime();
    }
}

void UIMainGameplay::ShowTime() {
    txtTime.SetText(FormatRaceClock(time));
}

} // namespace ribbon
