/*
 * Keeps the record of the reward bar and hands out its rewards. AddValue fills the bar up to
 * kSteps, and StepsDue works out from the player level how many steps are still to be shown.
 * TakeGoods, TakeCar and Decline each require a full bar and end in GetNewRW, which empties it, so
 * a second call for the same reward finds nothing to give.
 */
#include "game/features/rewardprogress/DataRwProcessManager.h"

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "engine/math/Random.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/Counting.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"

namespace ribbon {
namespace {

constexpr const char* kKey = "data_rw_process";
constexpr const char* kListPath = "Data/RewardProgress";
/// Only the first pass through the list hands out the entries before this one.
constexpr int kFirstRepeated = 2;
/// The car whose gift for an ad is remembered for the rating prompt.
constexpr int kFirstGiftCar = 2;

} // namespace

void RwProcess::Describe(Fields& fields) {
    fields.Required("typeRw", typeRw).Required("value", value);
    fields.Check(typeRw >= 0 && typeRw <= 3, "is a car (0), cash (1), nitro (2) or shield (3)");
    // Amount cuts off the fraction, so a value below 1 would pay 0.
    fields.Check(value >= 1, "gives something");
}

Goods RwProcess::GoodsKind() const {
    switch (typeRw) {
        case 0: return Goods::car;
        case 1: return Goods::cash;
        case 2: return Goods::nitro;
        // Describe admits only 0 to 3, which leaves 3 for this branch.
        default: return Goods::shield;
    }
}

void DataRwProcessManager::LateAwake() {
    Init();
}

void DataRwProcessManager::Init() {
    rwProcesses = Content().Load<std::vector<RwProcess>>(kListPath);
    // Draws after the first pass start at index 2, so that entry has to exist.
    if (rwProcesses.size() <= kFirstRepeated) throw ContentError(std::string(kListPath) + ": needs at least 3 rewards");
    dataRWProcess = LoadRecord<DataRWProcess>(kKey);
    DataRWProcess& data = dataRWProcess;
    KeepWithin(data.curValue, 0.f, static_cast<float>(kSteps));
    KeepAtLeast(data.countRw, 0);
    // The list may be shorter than when the record was saved, and Current would throw on an index
    // past its end: a stored 9 becomes 5 in a list of six.
    KeepWithin(data.indexRW, 0, static_cast<int>(rwProcesses.size()) - 1);
}

void DataRwProcessManager::AddValue() {
    if (IsFull()) return;
    dataRWProcess.curValue += 1;
    SaveData();
}

void DataRwProcessManager::GetNewRW() {
    DataRWProcess& data = dataRWProcess;
    data.curValue = 0;
    // Saturates, because a count that wrapped to a negative number would pass the test below and
    // be used as an index.
    AddSaturating(data.countRw, 1);
    const int count = static_cast<int>(rwProcesses.size());
    // With six entries, counts 1 to 5 pick the entry of that index; from count 6 on, the pick is
    // random and starts at index 2.
    data.indexRW = data.countRw < count ? data.countRw : Rng().Range(kFirstRepeated, count);
    SaveData();
}

void DataRwProcessManager::SaveData() const {
    SaveRecord(kKey, dataRWProcess);
}

const RwProcess& DataRwProcessManager::Current() const {
    return rwProcesses.at(dataRWProcess.indexRW);
}

int DataRwProcessManager::StepsDue() const {
    const int64_t races = std::max(0, DataLevelManager::Instance().level - 1);
    // At level 9 eight races are done; one reward handed out and one step filled make 6 shown, so
    // 2 are due. The sum is 64-bit because countRw may be near the limit of int. A negative
    // difference becomes 0.
    const int64_t shown = int64_t{dataRWProcess.countRw} * kSteps + static_cast<int64_t>(dataRWProcess.curValue);
    return static_cast<int>(std::clamp<int64_t>(races - shown, 0, kSteps));
}

std::optional<RewardItem> DataRwProcessManager::TakeGoods(bool doubled) {
    if (!IsFull() || Current().IsCar()) return std::nullopt;
    // Copied before GetNewRW, after which Current is already the next reward.
    const RewardItem reward{.type = Current().GoodsKind(), .amount = Current().Amount() * (doubled ? 2 : 1)};
    DataUserManager::Instance().SaveDataReward(reward.type, reward.amount);
    GetNewRW();
    return reward;
}

bool DataRwProcessManager::TakeCar() {
    if (!IsFull() || !Current().IsCar()) return false;
    const int idCar = Current().Amount();
    DataUserManager& user = DataUserManager::Instance();
    if (idCar == kFirstGiftCar) user.isReceiveCarAds = true;
    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    cars.Unlock(idCar);
    cars.data.indexSelectCar = idCar;
    cars.SaveData();
    CarSkinDatabaseManager& skins = CarSkinDatabaseManager::Instance();
    const int skin = cars.Get(idCar).idSkinBasic;
    // The car's basic paint may be owned already; it is selected either way.
    if (!skins.IsOwned(skin)) skins.Unlock(skin);
    skins.data.indexSelectSkin = skin;
    skins.SaveData();
    // Comes last: until then the stored bar is still full, so a stop halfway offers the car again
    // instead of losing it.
    GetNewRW();
    return true;
}

bool DataRwProcessManager::Decline() {
    if (!IsFull()) return false;
    GetNewRW();
    return true;
}

} // namespace ribbon
