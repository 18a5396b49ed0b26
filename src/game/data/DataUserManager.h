#pragma once

#include "engine/core/Signal.h"
#include "game/core/SingletonAbstract.h"
#include "game/data/ConfigTesting.h"
#include "game/data/LevelUnlock.h"
#include "game/data/NotificationInfo.h"
#include "game/data/RewardItem.h"

namespace ribbon {

/// The wallet as it is stored.
struct DataUser {
    int cash = 0;
    int nitro = 0;
    int shield = 0;
    int expCar = 0;

    void Describe(Fields& fields) { fields("Cash", cash)("Nitro", nitro)("Shield", shield)("ExpCar", expCar); }
};

/// The player's wallet, upgrade cards and profile, and the few flags that several screens share during one run.
///
/// Nothing here refuses a payment: callers check first, and a balance may go below zero.
class DataUserManager : public SingletonAbstract<DataUserManager> {
public:
    static constexpr const char* DATA_USER = "DATA_USER";
    static constexpr const char* HAS_RATED = "HasRated";

    using SingletonAbstract::SingletonAbstract;

    void Init();
    /// Copies what the remote configuration holds now. It is done once a run; a later fetch changes nothing here.
    void InitConfig();

    // The wallet

    void AddCash(int cashAdd, bool isUpdateUI = false, bool isSaveData = false);
    void UseCash(int cashUse, bool isUpdateUI = false, bool isSaveData = false);
    void AddExpCar(int expCarAdd, bool isUpdateUI = false, bool isSaveData = false);
    void UseExpCar(int expCarUse, bool isUpdateUI = false, bool isSaveData = false);
    void AddNitro(int nitroAdd, bool isUpdateUI = false, bool isSaveData = false);
    void UseNitro(int nitroUse, bool isUpdateUI = false, bool isSaveData = false);
    void AddShield(int shieldAdd, bool isUpdateUI = false, bool isSaveData = false);
    void UseShield(int shieldUse, bool isUpdateUI = false, bool isSaveData = false);
    void SaveDataUser() const;

    /// Grants wallet goods and energy, ignores every other kind, and saves. `GrantReward` takes any kind.
    void SaveDataReward(Goods type, int amount);
    void SaveDataReward(const RewardItem& reward) { SaveDataReward(reward.type, reward.amount); }

    /// A balance has changed and whatever shows it should follow now. Carries which one.
    Signal<Goods> refreshWanted;

    // Upgrade cards

    /// By special line: 0 leaf spring, 1 clutch, 2 piston.
    int GetCard(int index) const;
    /// Adds cards of one of the three kinds, or takes them with a negative amount, and saves.
    void AddCard(Goods kind, int amount);
    void SaveCard() const;
    static Goods GetCardRandom();
    /// A draw by weight from a list that is not empty.
    static const RewardItem& GetRandomItem(const std::vector<RewardItem>& items);

    // The profile

    /// The badge records are flushed at once: a badge that came back after a power cut would nag again that day.
    void SaveNotiInfoShop() const;
    void SaveNotiInfoGara() const;
    bool CanShowStarterPackFirstSession() const { return isFirstSessionGame && !isShowStarterPackFristSession; }
    static bool IsDoneTutMission();
    static bool IsDoneTutDailyQuest();
    static bool IsDoneTutMasterPass();
    /// For development: logs the feature levels that hold without the remote configuration.
    static void Test();

    DataUser data;
    int leafSpring = 0;
    int clutch = 0;
    int piston = 0;
    NotificationInfo notiInfoShop;
    NotificationInfo notiInfoGarage;

    LevelUnlock levelUnlock;
    ConfigTesting configTesting;
    bool isShowMasterPass = true;
    bool isShowAdsWhenDie = false; ///< the crash interstitial comes at the crash, not at the respawn
    bool isShowMiniNitro = true;   ///< tracks have their speed pads
    bool isShowMission = true;
    int levelUnlockMission = 10;

    // Of this run only

    bool isFirstSessionGame = true;
    bool isNotiGarage = false;      ///< the garage badge has been dismissed
    bool isShowBooster = false;     ///< a booster was offered before the coming race
    int currentGameShowBooster = 0; ///< races since the last booster offer
    TypeBooster lastTypeShow = TypeBooster::Shield;
    bool isReceiveCarAds = false; ///< the first gift car was taken for an ad
    int countGamePlayRate = 0;    ///< races toward the next rating prompt
    bool isShowRate = false;      ///< the rating prompt was shown since the last race
    bool isShowStarterPackFristSession = false;
    bool isShowStarterPackSuggestCar = false;
    bool canShowStartPackOtherSession = false;

private:
    void Start() override;
    void Change(Goods kind, int& balance, int64_t amount, bool isUpdateUI, bool isSaveData);
    int& CardCount(Goods kind);
};

} // namespace ribbon
