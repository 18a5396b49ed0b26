/*
 * Holds the player's wallet, upgrade cards, and shop and garage badges, and moves them between
 * memory and the preference store. Init loads them, while InitConfig separately takes over the
 * remote settings. The Add and Use methods all pass through Change, which adjusts one balance,
 * then announces and saves it on request. Cards stay outside the wallet record, with a key for
 * each. SaveDataReward sends a reward to the wallet or to the energy manager, according to its
 * kind.
 */
#include "game/data/DataUserManager.h"

#include "engine/core/Log.h"
#include "engine/data/StoredRecord.h"
#include "game/core/ItemRandom.h"
#include "game/data/Counting.h"
#include "game/features/energy/EnergyManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/services/RemoteConfigController.h"

namespace ribbon {
namespace {

constexpr const char* kFirstSessionKey = "FirstSessionGame";
constexpr const char* kShopBadgeKey = "NotiShop";
constexpr const char* kGarageBadgeKey = "NotiGara";

// The index is a position in kCardKinds and becomes part of the stored key, so reordering that
// list would hand a stored count to another card.
std::string CardKey(int index) {
    return "specialCard" + std::to_string(index);
}

/// Early versions kept each balance under a key of its own.
DataUser MigrateWallet() {
    return {.cash = Prefs().GetInt("Cash"), .nitro = Prefs().GetInt("Nitro"), .shield = Prefs().GetInt("Shield")};
}

bool IsTutorialDone(std::string_view key) {
    if (!Prefs().HasKey(key)) SaveRecord(key, "false");
    return FindRecord<bool>(key).value_or(false);
}

} // namespace

void DataUserManager::Start() {
    // The key must be looked up before it is written, or no session would count as the first. The
    // flag then stays true for the rest of that session.
    isFirstSessionGame = !Prefs().HasKey(kFirstSessionKey);
    if (isFirstSessionGame) Prefs().SetInt(kFirstSessionKey, 1);
}

void DataUserManager::Init() {
    // The old balances are read in either case but used only when no wallet record is found. The
    // save that follows writes the record, so the next load no longer depends on the old keys.
    data = FindRecord<DataUser>(DATA_USER).value_or(MigrateWallet());
    SaveDataUser();
    for (int index = 0; index < std::ssize(kCardKinds); ++index) {
        CardCount(kCardKinds[index]) = LoadInt(CardKey(index));
    }
    notiInfoShop = NotificationInfo::Load(kShopBadgeKey);
    notiInfoGarage = NotificationInfo::Load(kGarageBadgeKey);
}

void DataUserManager::InitConfig() {
    // Takes the remote values as they stand at this moment; the switches copied below follow a
    // later change only if this runs again.
    const RemoteValues& remote = RemoteConfigController::Instance().values;
    ReadJson(remote.levelUnlock, levelUnlock);
    DataLuckyMachine::Instance().SetConfigLuckyMachine(remote.configLuckyMachine, remote.configEventLuckyMachine);
    ReadJson(remote.configTesting, configTesting);
    isShowMasterPass = remote.isShowMasterPass != 0;
    isShowAdsWhenDie = remote.isShowAdsWhenDie != 0;
    isShowMiniNitro = remote.isShowMiniNitro != 0;
}

// The amount is 64 bits wide so that the Use methods can negate any int: the negative of
// -2147483648 does not fit in 32 bits. Listeners are told after the balance has changed but before
// it is saved. Checking that the balance covers a spend is left to the caller.
void DataUserManager::Change(Goods kind, int& balance, int64_t amount, bool isUpdateUI, bool isSaveData) {
    AddSaturating(balance, amount);
    if (isUpdateUI) refreshWanted(kind);
    if (isSaveData) SaveDataUser();
}

void DataUserManager::AddCash(int cashAdd, bool isUpdateUI, bool isSaveData) {
    Change(Goods::cash, data.cash, cashAdd, isUpdateUI, isSaveData);
}

void DataUserManager::UseCash(int cashUse, bool isUpdateUI, bool isSaveData) {
    Change(Goods::cash, data.cash, -int64_t{cashUse}, isUpdateUI, isSaveData);
}

void DataUserManager::AddExpCar(int expCarAdd, bool isUpdateUI, bool isSaveData) {
    Change(Goods::exp_car, data.expCar, expCarAdd, isUpdateUI, isSaveData);
}

void DataUserManager::UseExpCar(int expCarUse, bool isUpdateUI, bool isSaveData) {
    Change(Goods::exp_car, data.expCar, -int64_t{expCarUse}, isUpdateUI, isSaveData);
}

void DataUserManager::AddNitro(int nitroAdd, bool isUpdateUI, bool isSaveData) {
    Change(Goods::nitro, data.nitro, nitroAdd, isUpdateUI, isSaveData);
}

void DataUserManager::UseNitro(int nitroUse, bool isUpdateUI, bool isSaveData) {
    Change(Goods::nitro, data.nitro, -int64_t{nitroUse}, isUpdateUI, isSaveData);
}

void DataUserManager::AddShield(int shieldAdd, bool isUpdateUI, bool isSaveData) {
    Change(Goods::shield, data.shield, shieldAdd, isUpdateUI, isSaveData);
}

void DataUserManager::UseShield(int shieldUse, bool isUpdateUI, bool isSaveData) {
    Change(Goods::shield, data.shield, -int64_t{shieldUse}, isUpdateUI, isSaveData);
}

void DataUserManager::SaveDataUser() const {
    SaveRecord(DATA_USER, data);
    Prefs().Flush();
}

void DataUserManager::SaveDataReward(Goods type, int amount) {
    switch (type) {
        case Goods::cash: AddCash(amount); break;
        case Goods::nitro: AddNitro(amount); break;
        case Goods::shield: AddShield(amount); break;
        case Goods::exp_car: AddExpCar(amount); break;
        case Goods::energy: EnergyManager::Instance().AddEnergy(amount, false); break;
        case Goods::energy_time: EnergyManager::Instance().LimitedEnergy(amount); break;
        // Other kinds are not credited here, the upgrade cards among them; those go through
        // AddCard.
        default: break;
    }
    // Stores the wallet whether or not the Add call above has already done so.
    SaveDataUser();
}

int& DataUserManager::CardCount(Goods kind) {
    // Any kind other than piston and clutch lands on the leaf spring, so callers must pass a card
    // kind.
    return kind == Goods::piston ? piston : kind == Goods::clutch ? clutch : leafSpring;
}

int DataUserManager::GetCard(int index) const {
    // This order must match kCardKinds: Init fills the counts by that list, and SaveCard reads
    // them back through here. If the two differed, a save and a load would swap the cards' counts.
    return index == 2 ? piston : index == 1 ? clutch : leafSpring;
}

void DataUserManager::AddCard(Goods kind, int amount) {
    AddSaturating(CardCount(kind), amount);
    SaveCard();
}

void DataUserManager::SaveCard() const {
    for (int index = 0; index < std::ssize(kCardKinds); ++index) Prefs().SetInt(CardKey(index), GetCard(index));
    Prefs().Flush();
}

Goods DataUserManager::GetCardRandom() {
    return Rng().Pick(kCardKinds);
}

const RewardItem& DataUserManager::GetRandomItem(const std::vector<RewardItem>& items) {
    const RewardItem* drawn = PickWeighted(items);
    // When nothing is drawn, the first item stands in; an empty list makes `at` throw. The
    // reference points into `items`, so the caller must keep that list alive while using it.
    return drawn ? *drawn : items.at(0);
}

void DataUserManager::SaveNotiInfoShop() const {
    notiInfoShop.Save(kShopBadgeKey);
    Prefs().Flush();
}

void DataUserManager::SaveNotiInfoGara() const {
    notiInfoGarage.Save(kGarageBadgeKey);
    Prefs().Flush();
}

bool DataUserManager::IsDoneTutMission() {
    return IsTutorialDone("DoneTutorial");
}

bool DataUserManager::IsDoneTutDailyQuest() {
    return IsTutorialDone("DoneTutorialDailyQuest");
}

bool DataUserManager::IsDoneTutMasterPass() {
    return IsTutorialDone("DoneTutorialMasterPass");
}

void DataUserManager::Test() {
    // Prints the built-in default levels, not those that InitConfig has read.
    Log::Debug("{}", ToJson(LevelUnlock{}));
}

} // namespace ribbon
