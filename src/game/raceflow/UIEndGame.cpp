/*
 * Records the finishing places while the race runs, then plays the results as a chain of timed
 * steps. Finish fills two parallel arrays, from which Appear fills the rows before the entrance;
 * its end flips the player's row, and FinishActivePlayer then releases the late rows and starts
 * the stars. After them comes the season panel or a short wait, and last NextUI. The phase in
 * indexAnim decides whether a finishing car is only recorded, queued or revealed at once.
 * ResetListFinish has to come before the first finish of a new race.
 */
#include "game/raceflow/UIEndGame.h"

#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataNameUserManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/GameplayDataManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

/// The season experience of each place, from the first; later places take the last.
constexpr std::array rewardMasterPass{50, 35, 20};
/// Places that earn stars: 3 for the first, 1 for the third.
constexpr int kStarPlaces = 3;

// Seconds of real time between the steps of the show.
constexpr float kLateRowsDelay = 0.15f;
constexpr float kBeforeStars = 0.3f;
constexpr float kStarsToBar = 0.1f;
constexpr float kBarToNext = 0.2f;
constexpr float kWithoutSeason = 0.6f;
/// Of a kart race, which has no stars to show: the places stand this long before the results lead on.
constexpr float kKartPlaces = 2.5f;
/// Seconds of game time before the results lead on.
constexpr float kBeforeNext = 0.3f;

} // namespace

UIStarEndGame::UIStarEndGame(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    uiStarEffect.onStar = [] { AudioManager::Instance().SoundEffect(AudioManager::SFX::star, 1); };
}

void UIStarEndGame::PlayAnim(int star, Action onDone) {
    if (star == -1) {
        if (onDone) onDone();
        return;
    }
    uiStarEffect.InitEffect(star, std::move(onDone));
}

UIEndGame::UIEndGame() : AnimatedScreen("UIEndGame") {
    // An empty place is -1, because 0 is the player's own profile.
    playerOnlineInformation.fill(-1);
    for (ItemPlayerWin& row : itemUI) {
        // Rows 0 to 5 get 50, 35, 20, 20, 20 and 20; ItemPlayerWin hides the amount from the
        // fourth place on.
        row.SetExperience(rewardMasterPass[std::min<size_t>(row.Index(), rewardMasterPass.size() - 1)]);
    }
    // A panel that was hidden as the screen left starts the next results afresh, not halfway through hiding.
    animMasterPass.AddState("Idle");
    animMasterPass.SetDefault("Idle");
    animMasterPass.AddState("ShowMasterPass", 0.4f);
    animMasterPass.AddState("HideMasterPass", 0.3f).OnEnd([this] { objMasterPass.SetActive(false); });
    for (Widget& icon : listIconExp) icon.SetActive(false);
}

void UIEndGame::ResetListFinish() {
    playerOnlineInformation.fill(-1);
    listInfoCoroutine.clear();
    indexAnim = 0;
}

void UIEndGame::Finish(int index, int indexInfo, float time) {
    if (index < 0 || index >= kPlaces) return;
    // From phase 2 the player's row has been revealed, so a late car flips in at once. In phase 1
    // it is queued below for FinishActivePlayer, and in phase 0 it is only recorded for Appear to
    // read.
    if (indexAnim >= 2) {
        const auto& profiles = DataNameUserManager::Instance().playerOnlineInformation;
        if (indexInfo >= 0 && indexInfo < std::ssize(profiles)) {
            itemUI[index].Init(profiles[indexInfo].namePlayer, time, profiles[indexInfo].flagSprite);
            itemUI[index].ActiveAnim(1);
        }
    }
    playerOnlineInformation[index] = indexInfo;
    timePlayerOnlineInformation[index] = time;
    if (indexAnim == 1) listInfoCoroutine.push_back(index);
}

void UIEndGame::Appear(int pos) {
    AdsManager::Instance().ShowBanner();
    // The place indexes the rows and the arrays, so it must be 0 to 5. ResetListFinish clears the
    // profiles but not the times, so the player's Finish must come before this, or SaveDataUser
    // would read a time from an earlier race.
    posPlayer = pos;
    indexAnim = 1;
    uIStar.Init();
    // The stars, their rewards and the stage's record are the campaign's: a special run earns none of them.
    const ModeGame mode = DataModeGameController::Instance().modeGame;
    const bool campaign = mode == ModeGame::Normal;
    uiWinStar.SetActive(campaign);
    uIStar.SetActive(campaign);
    objKart.SetActive(mode == ModeGame::SuperKart);
    txtKartStage.SetText("KART STAGE " + std::to_string(DataLevelManager::Instance().levelSuperKart));
    if (campaign) uiWinStar.Init(pos);
    InitMasterPass();
    PlayIn(Mask::Held);
    if (campaign) uiWinStar.PlayAnimAppear();

    const DataUserManager& user = DataUserManager::Instance();
    // With levelUnlockQuest at 3, a first place counts toward the quest from level 4.
    if (pos == 0 && DataLevelManager::Instance().level - 1 >= user.levelUnlock.levelUnlockQuest) {
        DataDailyQuestManager::Instance().AddValueQuest(Quest::FirstPlace, 1);
    }
    // Place 1 gives 35 and place 4 is held to the last entry, 20. The amount is handed out only in
    // ShowMasterPass, which places from the fourth on don't reach.
    countExpMasterPass = rewardMasterPass[std::min<size_t>(std::max(pos, 0), rewardMasterPass.size() - 1)];

    const auto& profiles = DataNameUserManager::Instance().playerOnlineInformation;
    for (ItemPlayerWin& row : itemUI) {
        const int who = playerOnlineInformation[row.Index()];
        if (who < 0 || who >= std::ssize(profiles)) {
            row.Init();
        } else {
            row.InitInstant(profiles[who].namePlayer, timePlayerOnlineInformation[row.Index()],
                            profiles[who].flagSprite);
        }
    }
    if (campaign) SaveDataUser();
}

void UIEndGame::Appear() {
    PlayIn();
}

void UIEndGame::SaveDataUser() {
    DataMapManager& maps = DataMapManager::Instance();
    MapDataUser& map = maps.GetCurrentMapDataUser();
    MapUserDetail& stage = map.listMapDetail.at(map.currentMapIndex);
    // Places 0, 1 and 2 give 3, 2 and 1 stars; place 4 would give -1 and is held at 0.
    const int star = std::max(0, kStarPlaces - posPlayer);
    const bool moreStars = stage.star < star;
    if (moreStars) stage.star = star;
    const float time = timePlayerOnlineInformation.at(posPlayer);
    // A stored time of 0 means that the stage has none yet, so the first finish is taken whatever
    // its time.
    const bool betterTime = stage.timeDone == 0 || stage.timeDone > time;
    if (betterTime) stage.timeDone = time;
    // Any place opens the next stage, even one without a star.
    const int opened = map.openedMapIndex;
    // Racing an earlier stage again opens nothing. After the newest one, openedMapIndex is read
    // again once SetOpenedMapIndex has run, so that the selection follows it. The `stage`
    // reference was taken earlier and still means the stage just raced.
    if (map.currentMapIndex == map.openedMapIndex) {
        maps.SetOpenedMapIndex();
        maps.SetCurrentMapIndex(map.openedMapIndex);
    }
    maps.SaveData();
    // The link may be empty. Its first flag tells whether a further stage was opened, its second
    // whether the stars or the time improved.
    if (const auto& mark = Hub().raceLinks.markMapTrack) mark(map.openedMapIndex > opened, moreStars || betterTime);
}

void UIEndGame::OnShowDone() {
    // Only the first entrance reveals the player's row; a return from a screen over the results does not.
    if (indexAnim == 1) itemUI[posPlayer].ActiveAnim(2);
}

void UIEndGame::FinishActivePlayer() {
    indexAnim = 2;
    if (!listInfoCoroutine.empty()) {
        // The exchange empties the queue as it hands it over, so each waiting car is revealed
        // once. Cars that finish from now on are revealed by Finish itself, since the phase is
        // already 2.
        AfterUnscaled(kLateRowsDelay, [this, late = std::exchange(listInfoCoroutine, {})] {
            const auto& profiles = DataNameUserManager::Instance().playerOnlineInformation;
            for (const int place : late) {
                const int who = playerOnlineInformation[place];
                if (who < 0 || who >= std::ssize(profiles)) continue;
                itemUI[place].Init(profiles[who].namePlayer, timePlayerOnlineInformation[place],
                                   profiles[who].flagSprite);
                itemUI[place].ActiveAnim(1);
            }
        });
    }
    PlayAnimStar();
}

void UIEndGame::PlayAnimStar() {
    // The mask comes down in OnPlayStarDone, so each path through the steps below has to end
    // there.
    Hub().ShowMaskBlock();
    const bool campaign = DataModeGameController::Instance().modeGame == ModeGame::Normal;
    AfterUnscaled(campaign ? kBeforeStars : kKartPlaces, [this, campaign] {
        // Outside the campaign, or from the fourth place on, there are no stars and the chain
        // skips ahead. Second place goes on with 3 - 1 = 2 stars.
        if (posPlayer >= kStarPlaces || !campaign) return OnPlayStarDone();
        const int stars = kStarPlaces - posPlayer;
        uIStar.PlayAnim(stars, [this, stars] {
            AfterUnscaled(kStarsToBar, [this, stars] {
                uiWinStar.MoveEffectExpStar(stars, [this] { AfterUnscaled(kBarToNext, [this] { OnPlayStarDone(); }); });
            });
        });
    });
}

void UIEndGame::OnPlayStarDone() {
    Hub().HideMaskBlock();
    // InitMasterPass has already hidden the panel where the season does not count. Both branches
    // end in WaitNext, this one once the bar has been filled.
    if (objMasterPass.IsActive() && posPlayer < kStarPlaces) {
        uiWinStar.PlayAnimDisappear();
        ShowMasterPass();
    } else {
        AfterUnscaled(kWithoutSeason, [this] { Run(WaitNext()); });
    }
}

Routine UIEndGame::WaitNext() {
    // Unlike the steps before it, this wait runs in game time, so a stopped clock holds the
    // results here.
    co_await Seconds(kBeforeNext);
    NextUI();
}

void UIEndGame::NextUI() {
    const ModeGame mode = DataModeGameController::Instance().modeGame;
    if (mode == ModeGame::SuperKart) return Hub().EndKartRace();
    // Only the campaign goes on to level up and save.
    if (mode != ModeGame::Normal) return;
    GameplayDataManager& gameplay = GameplayDataManager::Instance();
    gameplay.LevelUp();
    gameplay.SaveData();
    const DataLuckyMachine& lucky = DataLuckyMachine::Instance();
    // The coins must match the needed number exactly, and the event must be both shown and active;
    // otherwise the results lead home.
    const bool luckyDue = lucky.numberCoinLuckyMachine == DataLuckyMachine::kCoinsToPlay && lucky.configEvent.isShow &&
                          lucky.isActiveEvent;
    UIManager& hub = Hub();
    if (luckyDue) return hub.ShowLuckyMachine();
    hub.AppearHomeFromEndGame();
}

void UIEndGame::DisApeear() {
    if (!IsActive()) return;
    // Set before the screen plays out, so that OnShowDone can no longer reveal the player's row.
    indexAnim = 3;
    PlayOut();
    if (uiWinStar.IsActive()) uiWinStar.PlayAnimDisappear();
    if (objMasterPass.IsActive()) animMasterPass.Play("HideMasterPass");
}

} // namespace ribbon
