#pragma once

#include <typeindex>

#include "engine/scene/Scene.h"
#include "game/core/SingletonAbstract.h"
#include "game/ui/MenuLinks.h"
#include "game/ui/RaceLinks.h"

namespace ribbon {

enum class GarageTypeUI : int;

/// The hub of the game scene's screens. It makes each of them on first use, owns the input mask, and has one method for
/// each way from one screen to another. There is no stack and no history: every route names its target.
///
/// The routes are grouped by where they lead, one source file a group.
struct RewardItem;

class UIManager : public SingletonAbstract<UIManager> {
public:
    explicit UIManager(Node& node);

    /// Once, when the scene has been set up.
    void Init();

    /// The one screen of a class, made now if this is its first use.
    template <class T>
    T& Get() {
        Ref<Screen>& slot = screens[typeid(T)];
        if (!slot) slot = GetNode().GetScene().AddScreen<T>();
        return static_cast<T&>(*slot);
    }

    /// Whether that screen is active. Asking does not make it.
    template <class T>
    bool IsShowing() const {
        const auto found = screens.find(typeid(T));
        return found != screens.end() && found->second && found->second->IsActive();
    }

    /// There is one mask and no count: any hide releases it.
    void ShowMaskBlock() { objMaskBlock->SetActive(true); }
    void HideMaskBlock();
    bool IsMasked() const { return objMaskBlock->IsActive(); }

    // The top bar and the shared popups: UIManager.cpp

    void ShowUIInfoUser();
    void HideUIInfoUser();
    void AddCashNoFX(int amount);
    void OpenNotEnoughCash();
    void OpenNotEnoughExpCar();
    void OpenNotEnoughEnergy();
    /// The rating prompt, which home's arrival chain opens.
    void ShowRate();

    // The race and its results: RaceRoutes.cpp

    void OpenUiGamePlay(bool isFromGara);
    /// The pre-race HUD of the special run that stands prepared behind home.
    void OpenUiGamePlayModeGame();
    void OnGamePlay();
    void OnGamePlayTryCar();
    void AddDataFinishGame(int pos, int indexInfo, float time);
    void ShowEndgame(int pos);
    /// A kart race has been finished: the mode is done for the day, and the next kart race is the next stage's.
    void DoneKartRace();
    /// The way on from a kart race's results: home, in the normal mode again.
    void EndKartRace();
    /// The end of a tank run: its result with thirty targets or more, its failure screen with fewer.
    void ShowUiEndDestroyTank();
    /// A tank run that reached its goal.
    void ShowTankResult();
    /// Out of a finished tank run: the normal mode, the next normal race prepared, and home.
    void LeaveTankRun();
    void ResetFinish();
    void CallFinishActivePlayerInfoEndGame();
    void Appear1UIEdnGame();
    void AppearHomeFromEndGame();
    void AppearHomeFromEndBoss();
    void AppearHomeFromEndBoss(bool isWin);
    void ShowHome();
    /// The slot machine, for three lucky coins, in place of the results.
    void ShowLuckyMachine();
    /// Prepares the next race and leads on to home, the car suggestion or the garage.
    void ShowUIWhenEndGame();
    /// Counts a race toward the next rating prompt.
    void AddCountPlayForRate();
    /// The home screen.
    void HomeAppears();
    /// The steps that screens still to come take in these routes.
    RaceLinks raceLinks;

    // Home and the maps: HomeRoutes.cpp

    void OpenManiMenu();
    void AppearHomeFromGarage();
    void LevelRWToHome();
    void OpenSelectMap();
    void ChangeMapTrack();

    // The garage: GarageRoutes.cpp

    void OpenGara();
    void OpenGara(int idCar, int idSkin, int idWheel);
    void OpenGaragePlayGame();
    void LevelRWToGara();
    void LevelRWToGaraCar();
    void ShowGaraUpdate();
    void ShowUnlockCar(GarageTypeUI type, int id);
    void ShowBuyNewCar();
    void AppearGaraFromEndGame();
    void DisableUiGarage();
    bool CheckGara() const;
    void ShowHomeTryCar();
    void OpenGaraFromTryCar();
    /// Back to the garage that gave way to the daily quests, on its tab and in its state.
    void ReturnToGara();

    // The reveal of something newly owned: UnlockRoutes.cpp

    void OpenUnlockCar(int id);
    void OpenUnlockCar(int id, int skin);
    void OpenUnlockSkin(int id);
    void OpenUnlockNeon(int id);
    void OpenUnlockWheel(int id);
    void OpenUnlockCarOpenGarage(int id);
    void OpenUnlockCarOpenGarage(int id, int skin, int wheel);
    void OpenUnlockEndGame(int id);
    void OpenUnlockLevelCar(int id);
    /// Reveals a car, paint, wheel set or neon that was just given. False for goods that are only counted.
    bool OpenUnlock(const RewardItem& reward);

    // The shop: ShopRoutes.cpp

    void OpenShop();
    void OpenShopFromUserInfo();
    void OpenShopFromGara();
    void BuyNoAds();

    // Daily rewards: RewardRoutes.cpp

    void OpenDaily();

    // The daily quests: QuestRoutes.cpp

    void OpenQuest();
    /// The quests in the place of the garage, which they return to.
    void OpenQuestFromGara();

    // The gifts of the reward bar and the reward boxes, from home or the garage: GiftRoutes.cpp

    void OpenRewardProgress();
    void OpenLevelReward();
    /// Once a gift is over: the menu's music, a race prepared, and the player goes back to the garage's Play state when
    /// the gift was opened from there, else on to the car suggestion (when `mayOfferCar`) or the garage.
    void LeaveGift(bool mayOfferCar);
    /// A gift was opened from the garage on the way to a race.
    bool isGiftFromPlay = false;

    /// The steps of routes that other parts of the game take.
    MenuLinks links;

    /// The arrival chain has shown the ended season's rewards.
    bool isShowReceiveMasterPass = false;
    /// The boss intro has been shown since the last race started.
    bool isShowUIInfoBoss = false;

private:
    void LateAwake() override;
    void HideBossResults();
    /// Fills in the links that lead to the shop.
    void LinkShop();

    std::map<std::type_index, Ref<Screen>> screens;
    Ref<Screen> objMaskBlock;
};

/// Short for the hub, which nearly every screen talks to.
inline UIManager& Hub() {
    return UIManager::Instance();
}

} // namespace ribbon
