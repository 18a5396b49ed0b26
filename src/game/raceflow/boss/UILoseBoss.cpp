#include "game/raceflow/boss/UILoseBoss.h"

#include "game/core/AudioManager.h"
#include "game/data/DataMapManager.h"
#include "game/raceflow/GameManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kShowLose = 0.5f; ///< seconds
constexpr float kHideLose = 0.3f; ///< seconds

} // namespace

UILoseBoss::UILoseBoss(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    animator.AddState("Idle");
    animator.SetDefault("Idle");
    animator.AddState("ShowLose", kShowLose).OnEnd([this] {
        btnRetry.SetInteractable(true);
        btnNext.SetInteractable(true);
        Hub().HideMaskBlock();
    });
    animator.AddState("HideLose", kHideLose).OnEnd([this] { OnAnimHideDone(); });
}

void UILoseBoss::Show() {
    _onHideDone = {};
    // Who won, read before the save moves the player on to the next map and its boss.
    const MapBossInfo& boss = DataMapManager::Instance().GetCurrentBossInfo();
    imgAvatarBoss.SetSource(boss.avatar);
    txtNameBoss.SetText(boss.nameBoss);
    // Other screens may drop the one input mask as the race ends; the choice is made once the panel is there.
    btnRetry.SetInteractable(false);
    btnNext.SetInteractable(false);
    Hub().ShowMaskBlock();
    SetActive(true);
    animator.Play("ShowLose");
}

void UILoseBoss::OnClickRetry() {
    Leave([] {
        GameManager::Instance().ReInitMap();
        // The results silenced the cars; the next race is heard again from its grid.
        AudioManager& audio = AudioManager::Instance();
        audio.EndGameOff();
        audio.BackFromShop();
        Hub().OpenUiGamePlay(false);
    });
}

void UILoseBoss::OnClickNext() {
    Leave([] { Hub().AppearHomeFromEndBoss(); });
}

void UILoseBoss::Leave(Action then) {
    if (_onHideDone) return;
    AudioManager::Instance().Click();
    Hub().ShowMaskBlock();
    _onHideDone = std::move(then);
    animator.Play("HideLose");
}

void UILoseBoss::OnAnimHideDone() {
    Hub().HideMaskBlock();
    const Action then = std::exchange(_onHideDone, {});
    SetActive(false);
    if (then) then();
}

} // namespace ribbon
