#include "game/raceflow/UiWinStar.h"

#include "game/core/AudioManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataUserManager.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.3f;
constexpr float kParticleLinger = 0.2f; ///< seconds that a particle stays after it lands
constexpr float kStarGrowth = 1.2f;
/// Where on the bar each star's reward is paid: the last a little before the end, so that it is seen to be paid.
constexpr std::array kPayAt{1 / 3.f, 2 / 3.f, 0.9666667f};
/// Icons that fly to the top bar for the reward of each star.
constexpr std::array kIcons{2, 3, 5};
/// The bend of a particle's flight, drawn afresh for each: up from the middle, then to the left of it, in units.
constexpr float kLiftMin = 80, kLiftMax = 95;
constexpr float kSideMin = 15, kSideMax = 30;

/// The first reward of that star, or none when the stage's star pays nothing.
const RewardItem* FirstReward(int stage, int star) {
    const std::vector<RewardItem>& items = DataMapManager::Instance().GetRewardItem(stage, star);
    return items.empty() ? nullptr : &items.front();
}

} // namespace

UiWinStar::UiWinStar(Widget& parent, std::string name) : Widget(parent, std::move(name)), looks(0x57A125) {
    animator.AddState("Idle");
    animator.SetDefault("Idle");
    animator.AddState("ShowWinStar", kShowSeconds);
    animator.AddState("HideWinStar", kHideSeconds).OnEnd([this] { SetActive(false); });
    for (Widget& particle : parStars) particle.SetActive(false);
}

void UiWinStar::Init(int /*pos*/) {
    DataMapManager& maps = DataMapManager::Instance();
    _indexMap = maps.GetCurrentMapDataUser().currentMapIndex;
    for (int i = 0; i < kStars; ++i) {
        const bool paid = maps.IsReward(_indexMap, i + 1);
        objChecks[i].SetActive(paid);
        txtAmounts[i].SetActive(!paid);
        const RewardItem* reward = FirstReward(_indexMap, i + 1);
        if (!reward) continue;
        if (reward->type == Goods::cash) {
            imgRewardsCash[i].SetActive(!paid);
            imgRewardsChip[i].SetActive(false);
        } else if (reward->type == Goods::exp_car) {
            imgRewardsChip[i].SetActive(!paid);
            imgRewardsCash[i].SetActive(false);
        }
        txtAmounts[i].SetNumber(reward->amount);
    }
    slider.SetValue(0);
    sounded = {};
    filling = false;
}

void UiWinStar::PlayAnimAppear() {
    SetActive(true);
    animator.Play("ShowWinStar");
}

void UiWinStar::PlayAnimDisappear() {
    animator.Play("HideWinStar");
}

void UiWinStar::MoveEffectExpStar(int star, Action onDone) {
    const int particles = std::min(star, parStars.Count());
    auto done = std::make_shared<Action>(std::move(onDone));
    for (int i = 0; i < particles; ++i) {
        Widget& particle = parStars[i];
        particle.Set("from", Ref<Widget>(rectStarts[i]));
        particle.Set("to", Ref<Widget>(rectEnd));
        particle.Set("flight", 0.f);
        AfterUnscaled(static_cast<float>(i) * timeDelay, [this, i, star, done] {
            MovePath(i, [this, star, done] {
                // The first particle to land starts the fill; the others only add to the show.
                if (!filling) PlayAnimReward(star, std::move(*done));
            });
        });
    }
    if (particles == 0) PlayAnimReward(star, std::move(*done));
}

void UiWinStar::MovePath(int index, Action onMoveDone) {
    Widget& particle = parStars[index];
    particle.Set("lift", looks.Range(kLiftMin, kLiftMax));
    particle.Set("side", looks.Range(kSideMin, kSideMax));
    particle.SetActive(true);
    Animate(Between(
                0.f, 1.f, timeMove, [&particle](float t) { particle.Set("flight", t); }, Ease::InOutSine))
        .Then(Call([this] {
            AudioManager::Instance().SoundEffect(AudioManager::SFX::pop, 1);
            objStar.StopTasks();
            objStar.Animate(ScaleTo(objStar, kStarGrowth, timeScale1, Ease::OutQuad))
                .Then(ScaleTo(objStar, 1, timeScale2, Ease::OutQuad))
                .Unscaled();
        }))
        .Then(Pause(kParticleLinger))
        .Then(Call([&particle] { particle.SetActive(false); }))
        .Then(Pause(std::max(0.f, timeScale1 + timeScale2 - kParticleLinger)))
        .Unscaled()
        .OnComplete(std::move(onMoveDone));
}

void UiWinStar::PlayAnimReward(int star, Action onDone) {
    filling = true;
    const float from = slider.GetValue();
    const float to = static_cast<float>(star) / kStars;
    Animate(Between(
                from, to, to,
                [this, star](float v) {
                    slider.SetValue(v);
                    PayDue(star, v);
                },
                Ease::Linear))
        .Unscaled()
        .OnComplete(std::move(onDone));
}

void UiWinStar::PayDue(int star, float filled) {
    for (int i = 0; i < std::min(star, kStars); ++i) {
        if (filled < kPayAt[i]) return;
        if (!std::exchange(sounded[i], true)) AudioManager::Instance().SoundEffect(AudioManager::SFX::collectPoint, 1);
        if (!objChecks[i].IsActive()) RewardData(i, kIcons[i]);
    }
}

void UiWinStar::RewardData(int index, int countItem) {
    const RewardItem* reward = FirstReward(_indexMap, index + 1);
    DataMapManager::Instance().SetRewarded(_indexMap, index + 1);
    imgRewardsCash[index].SetActive(false);
    imgRewardsChip[index].SetActive(false);
    txtAmounts[index].SetActive(false);
    objChecks[index].SetActive(true);
    if (!reward) return;
    // The wallet first, and then the show of it: the top bar counts toward what the wallet holds.
    DataUserManager::Instance().SaveDataReward(*reward);
    Hub().Get<UIInfoUser>().AnimationAddItem(reward->amount, imgRewardsCash[index], reward->type, 0.5f, countItem);
}

} // namespace ribbon
