/*
 * Shows the loading bar and changing tips, and closes once the bar is full. Each frame the shown
 * value moves towards the loader's, so the ending waits for what the player sees and not for the
 * loader alone.
 */
#include "game/core/SPLManager.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "engine/math/Random.h"
#include "game/core/DataInitManager.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/ScreenLayer.h"

namespace ribbon {
namespace {

// A full bar takes at least 100 / 40 = 2.5 seconds, however fast the loading goes.
constexpr float kBarSpeed = 40; // bar units a second

} // namespace

SPLManager::SPLManager(const DataInitManager& loader)
    : Screen("SPLManager", ScreenLayer::Loading, Cover::Opaque), dataInitManager(loader) {
    const Json tips = Content().Read("Data/Loading/Tips");
    listTextNoti = tips.As<std::vector<std::string>>();
    // RotateTips indexes this list without a check, so it must not be empty.
    if (listTextNoti.empty()) tips.Fail("must hold at least one tip");
}

void SPLManager::Start() {
    KeepAcrossLoads();
    Run(RotateTips());
    AdsManager::Instance().Init();
    ShowProgress();
}

void SPLManager::Update() {
    curerntValue = MoveTowards(curerntValue, dataInitManager.CurrentValueBar(), kBarSpeed * Clock().Delta());
    ShowProgress();
    // The exact comparison relies on the loader setting exactly 100 and on MoveTowards landing on
    // it. The flag keeps later frames of the fade from starting the ending again.
    if (curerntValue == 100 && !isInit) Finish();
}

Routine SPLManager::RotateTips() {
    const int count = static_cast<int>(listTextNoti.size());
    for (int curIndex = -1;;) {
        co_await Animate(FadeTo(txtNotiLoading, 0, 0.5f));
        const int drawn = Rng().Range(0, count);
        // A repeated draw moves on to the next tip: with 5 tips, drawing 4 again gives (4 + 1) % 5
        // = 0. A single tip simply returns.
        curIndex = drawn == curIndex ? (drawn + 1) % count : drawn;
        txtNotiLoading.SetText(listTextNoti[curIndex]);
        co_await Animate(FadeTo(txtNotiLoading, 1, 0.5f));
        co_await UnscaledSeconds(3);
    }
}

void SPLManager::ShowProgress() {
    sliderCustom.SetValue(curerntValue / 100);
    txtLoading.SetText(fmt::format("Loading... {0}%", static_cast<int>(curerntValue)));
}

void SPLManager::Finish() {
    isInit = true;
    // The placement rules were first read before the remote configuration had come.
    AdsManager::Instance().Init();
    Animate(FadeTo(*this, 0, 0.3f)).OnComplete([this] {
        // The first-launch screen waits until this one can no longer be found before it appears.
        Destroy();
        AdsManager::Instance().ShowOpenAds(AddButton::openAds);
        FirebaseCtrl::Instance().LogEventActionUser(ActionScreen::return_home);
        FirebaseCtrl::Instance().LogTrackingSession();
    });
}

} // namespace ribbon
