/*
 * Runs the screen on which a mode's chests are opened one after another. Show presents the first
 * chest, and a click leads to OpenChest, which counts the opening, draws the reward and starts the
 * "Open" animation. From there each step starts the next through a callback: the reel plays, cash
 * or cards fly to the top bar, the open chest makes way, and only then is the reward granted and
 * the next chest brought in. `chest`, `reward` and `cards` carry the state between these steps.
 * The chain ends in Hide, either after the last chest or when the player closes the screen
 * earlier.
 */
#include "game/features/chests/UIOpenChest.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/data/Rewards.h"
#include "game/features/missions/UIMission.h"
#include "game/home/HomeUI.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kOpenSeconds = 1.1f;      ///< the chest bursts open
constexpr float kParticleAt = 0.35f;      ///< into it, the burst of light
constexpr float kRollAt = 0.6f;           ///< and the reel's cells are dealt
constexpr float kHideOpenSeconds = 0.45f; ///< the open chest makes way
constexpr float kNextChestSeconds = 0.6f; ///< the next chest comes in
constexpr float kLastChestSeconds = 1;    ///< after the last chest, before the screen closes
constexpr float kInfoInSeconds = 0.5f;
constexpr float kInfoOutSeconds = 0.3f;

/// The chance of the car that each chest tells, which its table's weights give.
constexpr const char* kOdds[] = {"5%", "10%", "15%"};
// Like the odds and the scales, this has one entry per chest; a longer chain would need all three
// extended.
constexpr const char* kChestIcons[] = {"chest_wood", "chest_silver", "chest_gold"};
constexpr float kChestScales[] = {1, 1.1f, 1.3f};

} // namespace

UIOpenChest::UIOpenChest() : SingletonAbstract("UIOpenChest") {
    // The reel is dealt at 0.6 s while its alpha is still 0, and OnOpenDone reveals it when the
    // state ends at 1.1 s.
    anim.AddState("Open", kOpenSeconds)
        .At(kParticleAt, [this] { objParticle.Set("burst", objParticle.Get<int>("burst") + 1); })
        .At(kRollAt, [this] { rollReward.InitRollReward(); })
        .OnEnd([this] { OnOpenDone(); });
    anim.AddState("HideOpenChest", kHideOpenSeconds).OnEnd([this] { OnHideOpenChestDone(); });
    // The mask raised in OpenChest stays up through the reel, the flight and the grant, and comes
    // down once the next chest is in place.
    anim.AddState("NextChest", kNextChestSeconds).OnEnd([this] {
        SetOpening(false);
        Hub().HideMaskBlock();
    });
    objInfo.SetActive(false);
    rollReward.SetActive(false);
}

void UIOpenChest::Show(ModeGame modeGame) {
    // Any mode but the tank's counts as SuperKart, the same choice that DataChestReward makes, so
    // table, counter and mission agree.
    mode = modeGame == ModeGame::DestroyTank ? ModeGame::DestroyTank : ModeGame::SuperKart;
    mode == ModeGame::DestroyTank ? UIMission::DoneDestroyTank() : UIMission::DoneSuperKart();
    // A delayed close left from an earlier chain would otherwise hide the screen that is being
    // shown now.
    closing.Stop();
    SetOpening(false);
    objInfo.SetActive(false);
    rollReward.SetActive(false);
    const std::vector<RewardChest>& chests = DataChestReward::Instance().GetReward(mode);
    const RewardItem* car = DataChestReward::Instance().GetCar(mode);
    imgCarMode.SetActive(car != nullptr);
    if (car) imgCarMode.SetSource(RewardPicture(*car));
    Set("mode", std::string(NameOf(mode)));
    // `front()` needs a loaded table, so DataChestReward::Init must have run by now.
    Init(chests.front(), true);
    Hub().ShowUIInfoUser();
    PlayIn(Mask::Held);
}

void UIOpenChest::Init(const RewardChest& step, bool isSetActiveReward) {
    // This points into the manager's own vector, so the tables must not be reloaded while the
    // screen is using them.
    chest = &step;
    const int index = std::clamp(step.index, 0, DataChestReward::kCountChest - 1);
    txtStep.SetText(fmt::format("{}/3", step.index + 1));
    txtOdds.SetText(kOdds[index]);
    imgChest.SetSource(kChestIcons[index]);
    imgChest.SetScale(1);
    Set("chestScale", kChestScales[index]);
    Set("step", index);
    // The first chest is free and has no close button; the later ones cost an ad and may be
    // declined.
    btnFree.SetActive(index == 0);
    btnAds.SetActive(index > 0);
    btnClose.SetActive(index > 0);
    if (isSetActiveReward) objReward.SetActive(false);
}

void UIOpenChest::OnClickFree() {
    if (!IsIdle()) return;
    AudioManager::Instance().Click();
    OpenChest();
}

void UIOpenChest::OnClickAds() {
    if (!IsIdle()) return;
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowReward(*this, [this] {
        // Asked again because this runs after the ad, when the screen may no longer be idle.
        if (IsIdle()) OpenChest();
    });
}

void UIOpenChest::OpenChest() {
    SetOpening(true);
    rollReward.SetAlpha(0);
    rollReward.SetActive(true);
    DataChestReward& data = DataChestReward::Instance();
    // Counted before the draw, because Draw expects the number of this opening: a stored 30
    // becomes 31 here and brings the car.
    data.SaveCountOpenChest(mode, true);
    // The outcome is settled here, and the animations only present it. The goods themselves are
    // not given until OnHideOpenChestDone.
    reward = DataChestReward::Draw(*chest, data.GetCountOpenChest(mode), Rng().Unit());
    objReward.SetActive(true);
    imgCar.SetActive(reward.type == Goods::car);
    objCash.SetActive(reward.type == Goods::cash);
    objCard.SetActive(reward.type == Goods::random_card);
    if (reward.type == Goods::car) imgCar.SetSource(RewardPicture(reward));
    txtAmount.SetActive(reward.type != Goods::car);
    txtAmount.SetText(RewardAmountText(reward));
    Hub().ShowMaskBlock();
    anim.Play("Open");
    FirebaseCtrl::Instance().LogEventOpenChest(mode, chest->index + 1);
}

void UIOpenChest::OnOpenDone() {
    rollReward.SetAlpha(1);
    rollReward.Play(reward, [this] { OnRollDone(); });
}

void UIOpenChest::OnRollDone() {
    // The goods fly from the reel, which still shows them.
    UIInfoUser& bar = Hub().Get<UIInfoUser>();
    cards.clear();
    switch (reward.type) {
        case Goods::random_card: {
            // Each card flies on its own, and the callbacks share this counter, which must outlive
            // the function. With 3 cards, the third landing starts "HideOpenChest".
            auto landed = std::make_shared<int>(0);
            // With no card in flight nothing would ever land, and the sequence would stop here.
            const int count = std::max(1, reward.amount);
            for (int card = 0; card < count; ++card) {
                // Every card draws its own kind, and the list keeps the kinds so that the grant
                // matches what flew.
                cards.push_back(DataUserManager::GetCardRandom());
                bar.AnimationAddItem(1, rollReward, cards.back(), 1, 1, [this, landed, count] {
                    if (++*landed == count) anim.Play("HideOpenChest");
                });
            }
            break;
        }
        case Goods::cash:
            bar.AnimationAddItem(reward.amount, rollReward, Goods::cash, 1, -1, [this] { anim.Play("HideOpenChest"); });
            break;
        // A car does not fly to the bar; it gets its own unlock screen after the grant.
        default: anim.Play("HideOpenChest"); break;
    }
}

void UIOpenChest::OnHideOpenChestDone() {
    rollReward.SetActive(false);
    if (reward.type == Goods::random_card) {
        // GrantReward is bypassed for random cards, since it would draw afresh and give one kind
        // for the whole amount.
        for (const Goods kind : cards) DataUserManager::Instance().AddCard(kind, 1);
    } else if (reward.type == Goods::car) {
        GrantReward(reward);
        Hub().OpenUnlockCar(reward.idCar, reward.idSkin);
    } else {
        GrantReward(reward);
    }
    const std::vector<RewardChest>& chests = DataChestReward::Instance().GetReward(mode);
    const int next = chest->index + 1;
    // After chest 2 of three, `next` is 3, so the screen waits a second and closes by itself.
    if (next >= std::ssize(chests)) {
        Hub().ShowMaskBlock();
        closing = AfterUnscaled(kLastChestSeconds, [this] {
            Hub().HideMaskBlock();
            Hide();
        });
        return;
    }
    Init(chests[next], false);
    anim.Play("NextChest");
}

void UIOpenChest::OnClickClose() {
    if (!IsIdle()) return;
    if (HomeUI* home = HomeUI::Find()) home->InitNotiMission();
    AudioManager::Instance().Click();
    Hide();
}

void UIOpenChest::Hide() {
    // On a closed screen a further call must not reset the mode or rebuild the map.
    if (!IsOpen()) return;
    closing.Stop();
    SetOpening(false);
    PlayOut(Mask::Held);
    // A special run never leads into the campaign: the mode is the normal one again before its race is prepared.
    DataModeGameController::Instance().SetModeGame(ModeGame::Normal);
    UIManager& hub = Hub();
    hub.links.reInitMap();
    AudioManager::Instance().Menu();
    hub.links.homeAppear();
}

void UIOpenChest::OnClickInfo() {
    if (!IsIdle()) return;
    AudioManager::Instance().Click();
    objInfo.SetAlpha(0);
    objInfo.SetActive(true);
    Hub().ShowMaskBlock();
    // The mask holds until the fade has ended, so that no click interrupts it.
    infoFade =
        Animate(FadeTo(objInfo, 1, kInfoInSeconds, Ease::Linear)).Unscaled().OnComplete([] { Hub().HideMaskBlock(); });
}

void UIOpenChest::OnClickCloseInfo() {
    AudioManager::Instance().Click();
    Hub().ShowMaskBlock();
    infoFade = Animate(FadeTo(objInfo, 0, kInfoOutSeconds, Ease::Linear)).Unscaled().OnComplete([this] {
        // Switched off only after the fade, or the panel would vanish at once.
        objInfo.SetActive(false);
        objInfo.SetAlpha(1);
        Hub().HideMaskBlock();
    });
}

} // namespace ribbon
