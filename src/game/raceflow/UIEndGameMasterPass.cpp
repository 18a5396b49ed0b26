// The results' season panel: the present tier's bar, which the race's experience fills as icons fly into it, with a
// tier reached for every threshold that it passes.

#include <fmt/format.h>

#include "engine/time/FrameClock.h"
#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/raceflow/UIEndGame.h"

namespace ribbon {
namespace {

// SetAnimExp uses no more icons than listIconExp holds, so raising this alone adds none.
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

// Whether the panel is active after this call later decides the path in OnPlayStarDone. The bar is
// filled in even when the panel stays hidden.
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
    // 30 of 120 fills a quarter of the bar. The lower bound of 1 keeps a threshold of 0 from
    // dividing by zero.
    sliderMasterPass.SetValue(static_cast<float>(xp) / static_cast<float>(std::max(1, threshold)));
    UpdateExpText(xp, threshold);
    txtSeason.SetNumber(pass.dataUser.season);
}

void UIEndGame::UpdateExpText(int curExp, int maxExp) {
    txtExpMasterPass.SetText(fmt::format("{}/{}", curExp, maxExp));
}

void UIEndGame::ShowMasterPass() {
    // Has to come before AddExperience, or the bar would open already showing the gain.
    SetSlideMassterPass();
    // The season has the experience before the bar shows it, so that leaving the game halfway loses none of it.
    DataMasterPass& pass = DataMasterPass::Instance();
    // The tier and experience are copied before AddExperience changes them; MoveSlideExp replays
    // the gain from these values.
    const int fromTier = pass.dataUser.currentLevel;
    const int fromXP = pass.dataUser.currentXP;
    pass.AddExperience(countExpMasterPass);
    AfterUnscaled(kBeforeShow, [this] { animMasterPass.Play("ShowMasterPass"); });
    // Both delays count from here, so the icons set off 0.15 s after the panel begins to show.
    AfterUnscaled(kBeforeIcons, [this, fromTier, fromXP] {
        SetAnimExp(kIcons, itemUI[posPlayer].IconExp(), [this, fromTier, fromXP] {
            Run(MoveSlideExp(fromTier, fromXP, countExpMasterPass, kBarSeconds, [this] { Run(WaitNext()); }));
        });
    });
}

void UIEndGame::SetAnimExp(int count, Widget& from, Action onFirst) {
    // The icons' callbacks share one action through this pointer. The first to arrive takes it out
    // and runs it, so five icons start the bar once.
    auto first = std::make_shared<Action>(std::move(onFirst));
    // Seeded by the place, so the same place scatters its icons the same way each time.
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
            // Icons arrive 0.1 s apart while a pulse lasts 0.2 s, so the previous pulse is stopped
            // before the next begins.
            rectSlideExp.StopTasks();
            rectSlideExp.Animate(ScaleTo(rectSlideExp, 1.1f, kBarPulse))
                .Then(ScaleTo(rectSlideExp, 1, kBarPulse))
                .Unscaled();
            if (*first) std::exchange(*first, {})();
        };
        // Each icon waits its turn: the third starts at 0.2 s, grows for 0.2 s, flies for 0.3 s
        // and so arrives at about 0.7 s.
        icon.Animate(Pause(static_cast<float>(i) * kIconTurn))
            .Then(ScaleTo(icon, 1, kIconGrow))
            .Then(Between(
                0.f, 1.f, kIconFlight, [&icon](float t) { icon.Set("flight", t); }, Ease::InBack))
            .Then(Call(arrive))
            .Then(ScaleTo(icon, 0, kIconShrink))
            .Unscaled()
            .OnComplete([&icon] { icon.SetActive(false); });
    }
    // With no icon asked for, nothing would arrive to start the action, and the results would stop
    // here.
    if (count <= 0 && *first) (*first)();
}

// Fills the bar one tier at a time. From 80 with a need of 100 and a gain of 50, the first pass
// runs from 80 to 100 and leaves 30; the second runs from 0 to 30 on the next tier, given a need
// of at least 30. Each pass takes timeMove, however much it adds. The pass data is only read, for
// the thresholds.
Routine UIEndGame::MoveSlideExp(int tier, int xp, int amount, float timeMove, Action onDone) {
    const DataMasterPass& pass = DataMasterPass::Instance();
    for (int remaining = amount; remaining > 0;) {
        const int threshold = pass.XPNeeded(tier);
        const int target = std::min(xp + remaining, threshold);
        for (float elapsed = 0;;) {
            elapsed += Clock().Delta(TimeBase::Unscaled);
            const float share = std::clamp(elapsed / timeMove, 0.f, 1.f);
            const float shown = static_cast<float>(xp) + static_cast<float>(target - xp) * share;
            sliderMasterPass.SetValue(shown / static_cast<float>(std::max(1, threshold)));
            // The text cuts the fraction off; at a full share it shows the target itself.
            UpdateExpText(static_cast<int>(shown), threshold);
            if (share >= 1) break;
            co_await NextFrame();
        }
        // Must come before xp moves to the target, since the difference between them is what this
        // pass has used up.
        remaining -= target - xp;
        xp = target;
        // A full bar starts again from nothing toward the next tier's need, with what is left.
        if (target >= threshold) {
            // The tier stops at countItem, so experience beyond it fills the last tier's bar
            // again.
            tier = std::min(tier + 1, DataMasterPass::countItem);
            xp = 0;
            sliderMasterPass.SetValue(0);
            UpdateExpText(0, pass.XPNeeded(tier));
            // Lets the emptied bar stand for a frame before the next tier starts to fill.
            if (remaining > 0) co_await NextFrame();
        }
    }
    // A gain of 0 skips the loop and comes straight here, so the results still lead on.
    if (onDone) onDone();
}

} // namespace ribbon
