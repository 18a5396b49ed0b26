// The results' season panel: the present tier's bar, which the race's experience fills as icons fly into it, with a
// tier reached for every threshold that it passes.

#include "engine/time/FrameClock.h"
#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/raceflow/UIEndGame.h"

namespace ribbon {
namespace {

constexpr int kIcons = 5;
constexpr float kBeforeShow = 0.1f; ///< seconds of real time
constexpr float kBeforeIcons = 0.25f;
constexpr float kBarSeconds = 0.5f; ///< for each tier that the bar fills
constexpr float kIconTurn = 0.1f;
constexpr float kIconGrow = 0.2f;
constexpr float kIconFlight = 0.3f;
constexpr float kIconShrink = 0.2f;
constexpr float kBarPulse = 0.1f;
constexpr float kIconScatter = 30; ///< units either way from where the icons start
constexpr float kGoodsVolume = 0.7f;

} // namespace

void UIEndGame::InitMasterPass() {
    const DataUserManager& user = DataUserManager::Instance();
    const bool shown = user.isShowMasterPass && DataModeGameController::Instance().modeGame == ModeGame::Normal &&
                       DataLevelManager::Instance().level >= user.levelUnlock.levelUnlockMasterPass + 1;
    objMasterPass.SetActive(shown);
    SetSlideMassterPass();
}

void UIEndGame::SetSlideMassterPass() {
    const DataMasterPass& pass = DataMasterPass::Instance();
    const int xp = pass.dataUser.currentXP;
    const int threshold = pass.XPNeeded();
    sliderMasterPass.SetValue(static_cast<float>(xp) / static_cast<float>(std::max(1, threshold)));
    UpdateExpText(xp, threshold);
    txtSeason.SetNumber(pass.dataUser.season);
}

void UIEndGame::UpdateExpText(int curExp, int maxExp) {
    txtExpMasterPass.SetText(fmt::format("{}/{}", curExp, maxExp));
}

void UIEndGame::ShowMasterPass() {
    SetSlideMassterPass();
    AfterUnscaled(kBeforeShow, [this] { animMasterPass.Play("ShowMasterPass"); });
    AfterUnscaled(kBeforeIcons, [this] {
        SetAnimExp(kIcons, itemUI[posPlayer].IconExp(),
                   [this] { Run(MoveSlideExp(countExpMasterPass, kBarSeconds, [this] { Run(WaitNext()); })); });
    });
}

void UIEndGame::SetAnimExp(int count, Widget& from, Action onFirst) {
    auto first = std::make_shared<Action>(std::move(onFirst));
    Random scatter(static_cast<uint64_t>(posPlayer) + 1);
    for (int i = 0; i < std::min(count, listIconExp.Count()); ++i) {
        Widget& icon = listIconExp[i];
        icon.Set("from", Ref<Widget>(from));
        icon.Set("to", Ref<Widget>(rectSlideExp));
        icon.Set("jitterX", scatter.Range(-kIconScatter, kIconScatter));
        icon.Set("jitterY", scatter.Range(-kIconScatter, kIconScatter));
        icon.Set("flight", 0.f);
        icon.SetScale(0);
        icon.SetActive(true);
        const auto arrive = [this, first] {
            AudioManager::Instance().SoundEffect(AudioManager::SFX::goods, kGoodsVolume);
            rectSlideExp.StopTasks();
            rectSlideExp.Animate(ScaleTo(rectSlideExp, 1.1f, kBarPulse))
                .Then(ScaleTo(rectSlideExp, 1, kBarPulse))
                .Unscaled();
            if (*first) std::exchange(*first, {})();
        };
        icon.Animate(Pause(static_cast<float>(i) * kIconTurn))
            .Then(ScaleTo(icon, 1, kIconGrow))
            .Then(Between(
                0.f, 1.f, kIconFlight, [&icon](float t) { icon.Set("flight", t); }, Ease::InBack))
            .Then(Call(arrive))
            .Then(ScaleTo(icon, 0, kIconShrink))
            .Unscaled()
            .OnComplete([&icon] { icon.SetActive(false); });
    }
    if (count <= 0 && *first) (*first)();
}

Routine UIEndGame::MoveSlideExp(int amount, float timeMove, Action onDone) {
    DataMasterPass& pass = DataMasterPass::Instance();
    DataUserMasterPass& season = pass.dataUser;
    int remaining = amount;
    while (remaining > 0) {
        const int from = season.currentXP;
        const int threshold = pass.XPNeeded();
        const int target = std::min(from + remaining, threshold);
        for (float elapsed = 0;;) {
            elapsed += Clock().Delta(TimeBase::Unscaled);
            const float share = std::clamp(elapsed / timeMove, 0.f, 1.f);
            const float shown = static_cast<float>(from) + static_cast<float>(target - from) * share;
            sliderMasterPass.SetValue(shown / static_cast<float>(std::max(1, threshold)));
            UpdateExpText(static_cast<int>(shown), threshold);
            if (share >= 1) break;
            co_await NextFrame();
        }
        remaining -= target - from;
        season.currentXP = target;
        // A threshold reached counts, on whichever frame the bar gets there; the rest goes on toward the next tier.
        if (target >= threshold) {
            ++season.currentLevel;
            season.currentXP = 0;
            pass.SetNextLevelEndGame();
            sliderMasterPass.SetValue(0);
            UpdateExpText(0, pass.XPNeeded());
            if (remaining > 0) co_await NextFrame();
        }
    }
    pass.SaveData();
    if (onDone) onDone();
}

} // namespace ribbon
