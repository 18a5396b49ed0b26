/*
 * Runs one overlay that holds three hints and shows one of them at a time. An opener points the
 * overlay at a button, turns on its own hint and stores the action to hand on to. Pressing the
 * hint closes the overlay, stores the mark and runs the action; passing it over stores the mark
 * too but drops the action. The marks are only written here, so whoever opens a hint must check
 * first whether it has been seen.
 */
#include "game/features/tutorials/UITutorial.h"

#include <fmt/format.h>

#include "engine/data/StoredRecord.h"
#include "game/core/AudioManager.h"
#include "game/features/masterpass/DataMasterPass.h"

namespace ribbon {
namespace {

constexpr float kHintSeconds = 0.4f; ///< a hint's own entrance and exit

/// What a seen hint leaves in the store: the word true as a JSON string.
void MarkDone(std::string_view key) {
    SaveRecord(key, std::string("true"));
}

} // namespace

UITutorial::UITutorial() : AnimatedScreen("UITutorial") {
    for (Animator* hint : {&animatorDailyQuest, &animatorMasterPass}) {
        // With idle as the default, a hint rests until an opener plays its entrance.
        hint->AddState("idle");
        hint->SetDefault("idle");
    }
    animatorDailyQuest.AddState("ShowTutDailyQuest", kHintSeconds);
    animatorMasterPass.AddState("ShowTutMasterPass", kHintSeconds);
    // A hint passed over leaves with the overlay.
    animatorDailyQuest.AddState("HideTutDailyQuest", kHintSeconds).OnEnd([this] { SetActive(false); });
    animatorMasterPass.AddState("HideTutMasterPass", kHintSeconds).OnEnd([this] { SetActive(false); });
    HideAllTutorial();
}

void UITutorial::SetActive(bool isActive) {
    isActive ? PlayIn() : PlayOut();
}

// A hint that was passed over stays turned on after the overlay has left, so each opener clears
// all three before turning on its own.
void UITutorial::HideAllTutorial() {
    btnMission.SetActive(false);
    objDailyQuest.SetActive(false);
    objMasterPass.SetActive(false);
}

void UITutorial::Point(Widget& target) {
    Set("target", Ref<Widget>(target));
}

void UITutorial::ShowTutMission(Widget& target, Action action) {
    Point(target);
    SetActive(true);
    AudioManager::Instance().Click();
    HideAllTutorial();
    btnMission.SetActive(true);
    onClick = std::move(action);
}

void UITutorial::ShowDailyQuest(Widget& target, Action action) {
    AudioManager::Instance().Change();
    HideAllTutorial();
    Point(target);
    SetActive(true);
    objDailyQuest.SetActive(true);
    animatorDailyQuest.Play("ShowTutDailyQuest");
    onClick = std::move(action);
}

void UITutorial::ShowMasterPass(Widget& target, Action action) {
    AudioManager::Instance().Change();
    HideAllTutorial();
    SetSliderMasterPass();
    Point(target);
    SetActive(true);
    objMasterPass.SetActive(true);
    animatorMasterPass.Play("ShowTutMasterPass");
    onClick = std::move(action);
}

void UITutorial::Press(void (*setDone)()) {
    if (!IsOpen()) return;
    AudioManager::Instance().Click();
    SetActive(false);
    setDone();
    // Emptied before it runs, so that an action which opens another hint can store a new one
    // without losing it afterwards.
    if (Action then = std::exchange(onClick, {})) then();
}

void UITutorial::OnClickNextFeatureDailyQuest() {
    if (!IsOpen()) return;
    AudioManager::Instance().Change();
    SetDoneTutDailyQuest();
    // The overlay stays until the exit ends, 0.4 seconds later; with the action gone, a press in
    // that time opens nothing.
    onClick = {};
    animatorDailyQuest.Play("HideTutDailyQuest");
}

void UITutorial::OnClickNextFeatureMasterPass() {
    if (!IsOpen()) return;
    AudioManager::Instance().Change();
    SetDoneTutMasterPass();
    onClick = {};
    animatorMasterPass.Play("HideTutMasterPass");
}

void UITutorial::SetDoneTutMission() {
    MarkDone("DoneTutorial");
}

void UITutorial::SetDoneTutDailyQuest() {
    MarkDone("DoneTutorialDailyQuest");
}

void UITutorial::SetDoneTutMasterPass() {
    MarkDone("DoneTutorialMasterPass");
}

void UITutorial::SetSliderMasterPass() {
    const DataMasterPass& pass = DataMasterPass::Instance();
    const DataUserMasterPass& user = pass.dataUser;
    const int need = pass.XPNeeded(user.currentLevel);
    // Both sides are cast because whole numbers would divide to 0: 30 of 120 gives 0.25. A need of
    // 0 or less fills the bar instead of dividing by it.
    sliderMasterPass.SetValue(need > 0 ? static_cast<float>(user.currentXP) / static_cast<float>(need) : 1.f);
    txtSliderMasterPass.SetText(fmt::format("{}/{}", user.currentXP, need));
    txtSeason.SetText(fmt::format("{:02}", user.season));
    txtCurLevel.SetNumber(user.currentLevel);
}

} // namespace ribbon
