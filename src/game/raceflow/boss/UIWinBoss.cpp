/*
 * Runs the won-boss panel as a chain of timed steps: the entrance, a pause, the car or the chest,
 * a wait for Claim, and the exit. An animation's end or an unscaled timer starts the next step, so
 * a state that did not reach its end would stall the chain. Show fixes the kind of prize and its
 * list for the whole visit, and the later steps read those two fields. The input mask is up while
 * the steps play and comes down for the wait; the level goes up once the exit has played.
 */
#include "game/raceflow/boss/UIWinBoss.h"

#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/GameplayDataManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

/// The map whose boss gives away its car the first time.
constexpr int kMapOfCarReward = 1;

// Seconds of real time
constexpr float kShowWin = 0.6f;
constexpr float kBeforeReward = 0.5f;
constexpr float kRewardCar = 1.0f;
constexpr float kChestOpens = 0.6f; ///< into the chest's state, when it bursts open
constexpr float kRewardNormal = 1.4f;
constexpr float kHideWin = 0.3f;
constexpr float kFirstFlight = 0.2f;
constexpr float kFlightApart = 0.2f;
constexpr float kFirstClaim = 0.05f;
constexpr float kClaimApart = 0.05f;
constexpr float kCarClaimToHide = 0.5f;
constexpr float kClaimToHide = 2;

} // namespace

UIWinBoss::UIWinBoss(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    animator.AddState("Idle");
    animator.SetDefault("Idle");
    animator.AddState("ShowWin", kShowWin).OnEnd([this] { OnAnimShowWinDone(); });
    animator.AddState("RewardCar", kRewardCar).OnEnd([this] { OnAnimRewardDone(); });
    animator.AddState("RewardNormal", kRewardNormal)
        .At(kChestOpens, [this] { OnAnimOpenChestNormalDone(); })
        .OnEnd([this] { OnAnimRewardDone(); });
    animator.AddState("HideWin", kHideWin).OnEnd([this] { OnAnimHideDone(); });
}

void UIWinBoss::Show() {
    DataMapManager& maps = DataMapManager::Instance();
    // Must be read before this win is recorded: with isDoneBoss already set, a first win on map 1
    // would show the ordinary chest.
    _isRewardCar = maps.GetCurrentMapData().idMap == kMapOfCarReward && !maps.GetCurrentMapDataUser().isDoneBoss;
    // Held as the panel's own copy, so Claim unlocks the entry that was shown even if the current
    // map changes meanwhile.
    _rewardData = maps.GetRewardItemBoss();
    isClaimed = false;
    // Other screens may drop the one input mask as the race ends; the prize is claimed once it is on show.
    btnClaim.SetInteractable(false);
    ObjectRewardNormal.SetActive(false);
    ObjectRewardCar.SetActive(false);
    SetUIReward();
    SetActive(true);
    Hub().ShowMaskBlock();
    animator.Play("ShowWin");
}

void UIWinBoss::SetUIReward() {
    for (ItemRewardBoss& tile : listItemRewardBoss) tile.SetActive(false);
    if (_isRewardCar) {
        if (_rewardData.empty()) return;
        const int idCar = _rewardData.front().idCar;
        imgCar.SetSource(CarDataBaseManager::Instance().Get(idCar).Picture());
        matric.Init(idCar);
        return;
    }
    // The second map's list opens with the car, which only its first win gives: later wins show the next entry alone.
    const bool carMap = DataMapManager::Instance().GetCurrentMapData().idMap == kMapOfCarReward;
    const int first = carMap ? 1 : 0;
    const int shown = carMap ? 1 : kTiles;
    // The list may be shorter than the row: two entries on another map fill tiles 0 and 1 and
    // leave tile 2 hidden, and a list holding the car alone fills none here.
    for (int tile = 0; tile < shown && first + tile < std::ssize(_rewardData); ++tile) {
        listItemRewardBoss[tile].Init(_rewardData[first + tile]);
        listItemRewardBoss[tile].SetActive(true);
    }
}

void UIWinBoss::OnAnimShowWinDone() {
    AfterUnscaled(kBeforeReward, [this] {
        ObjectRewardCar.SetActive(_isRewardCar);
        ObjectRewardNormal.SetActive(false);
        animator.Play(_isRewardCar ? "RewardCar" : "RewardNormal");
    });
}

void UIWinBoss::OnAnimOpenChestNormalDone() {
    ObjectRewardNormal.SetActive(true);
    for (ItemRewardBoss& tile : listItemRewardBoss) {
        if (!tile.IsActive()) continue;
        const Ref<ItemRewardBoss> ref = tile;
        // Flights start 0.2, 0.4 and 0.6 s after the chest opens; the last is 1.2 s into a 1.4 s
        // state, so all are under way before Claim is enabled. The timer outlasts this loop, hence
        // the Ref tested when it fires.
        AfterUnscaled(kFirstFlight + kFlightApart * static_cast<float>(tile.Index()), [this, ref] {
            if (ref) ref->FlyOut(posChestOpened);
        });
    }
}

void UIWinBoss::OnAnimRewardDone() {
    btnClaim.SetInteractable(true);
    Hub().HideMaskBlock();
}

void UIWinBoss::OnClickClaim() {
    if (std::exchange(isClaimed, true)) return;
    AudioManager::Instance().Click();
    UIManager& hub = Hub();
    hub.ShowMaskBlock();
    if (_isRewardCar) {
        // The car is unlocked at the tap, not after the delay; with an empty list nothing is
        // unlocked, but the panel still leaves.
        if (!_rewardData.empty()) CarDataBaseManager::Instance().Unlock(_rewardData.front().idCar);
        AfterUnscaled(kCarClaimToHide, [this] { Hide(); });
        return;
    }
    hub.ShowUIInfoUser();
    for (ItemRewardBoss& tile : listItemRewardBoss) {
        if (!tile.IsActive()) continue;
        const Ref<ItemRewardBoss> ref = tile;
        AfterUnscaled(kFirstClaim + kClaimApart * static_cast<float>(tile.Index()), [ref] {
            if (ref) ref->PlayAnimClaim();
        });
    }
    // Tiles start their claim at 0.05, 0.10 and 0.15 s, so the exit at 2 s leaves them time to
    // play.
    AfterUnscaled(kClaimToHide, [this] {
        Hub().HideUIInfoUser();
        Hide();
    });
}

void UIWinBoss::Hide() {
    Hub().ShowMaskBlock();
    animator.Play("HideWin");
}

void UIWinBoss::OnAnimHideDone() {
    // The new level is stored before home is asked to appear, so whatever reads it from there on
    // gets the raised one.
    GameplayDataManager& gameplay = GameplayDataManager::Instance();
    gameplay.LevelUp();
    gameplay.SaveData();
    UIManager& hub = Hub();
    hub.HideMaskBlock();
    SetActive(false);
    hub.AppearHomeFromEndBoss();
}

} // namespace ribbon
