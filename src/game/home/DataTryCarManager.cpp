/*
 * Keeps which cars are offered for a test drive and which have been driven, in a stored map that
 * is loaded on first use. It also counts finished races toward the next offer. While isShowing is
 * set, that count stands still and CanShow says no; the flag is only read here, so its users must
 * keep it true to the countdown.
 */
#include "game/home/DataTryCarManager.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "game/data/CarDataBaseManager.h"

namespace ribbon {
namespace {

const std::vector<TryCarConfig>& Configs() {
    return Content().Load<std::vector<TryCarConfig>>("Data/TryCar");
}

} // namespace

std::string TryCarConfig::Picture() const {
    return CarDataBaseManager::Instance().Get(idCar).Picture(indexLevel, indexSkin);
}

const std::map<int, bool>& DataTryCarManager::GetTryCarData() {
    if (!dicTryCar) dicTryCar = FindRecord<std::map<int, bool>>(kTriedKey);
    // An empty record is no better than none: it is chosen again, as it would be on a fresh install.
    if (!dicTryCar || dicTryCar->empty()) SetTryCarData();
    return *dicTryCar;
}

const TryCarConfig* DataTryCarManager::GetTryCarData(int idCar) const {
    const auto found = std::ranges::find(Configs(), idCar, &TryCarConfig::idCar);
    return found == Configs().end() ? nullptr : &*found;
}

void DataTryCarManager::SetTriedCar(int idCar) {
    // Fills the map first, as it may not have been loaded yet and the next line dereferences it.
    GetTryCarData();
    (*dicTryCar)[idCar] = true;
    SaveData();
    isTryingCar = true;
}

void DataTryCarManager::SetTryCarData() {
    // Starts from a new map, so the marks of cars already driven are dropped.
    dicTryCar.emplace();
    for (const int id : CarDataBaseManager::Instance().GetTryCar()) (*dicTryCar)[id] = false;
    SaveData();
}

bool DataTryCarManager::HasUntriedCar() {
    return std::ranges::any_of(GetTryCarData(), [](const auto& entry) { return !entry.second; });
}

void DataTryCarManager::SaveData() const {
    SaveRecord(kTriedKey, *dicTryCar);
}

void DataTryCarManager::SetTimeCountDown() const {
    const DateTime now = DateTime::Now();
    Log::Info("Time Try Car: {}", now.ToIso());
    // One fixed form, so that a change of language or region never makes it unreadable.
    Prefs().SetString(kCountDownKey, now.ToIso());
}

DateTime DataTryCarManager::GetTimeCountDown() const {
    // A missing or unreadable text becomes the default DateTime, so long ago that home does not
    // resume a countdown from it.
    return DateTime::ParseIso(Prefs().GetString(kCountDownKey)).value_or(DateTime());
}

bool DataTryCarManager::CanShow() const {
    // The count must exceed 5: from 0 the sixth race makes the offer due, and after
    // ResetCountPlayed, which sets 1, the fifth.
    return !isShowing && !CarDataBaseManager::Instance().GetTryCar().empty() && countPlayed > kRacesBeforeOffer;
}

void DataTryCarManager::AddCountPlayed() {
    canShowUI = true;
    if (!isShowing) ++countPlayed;
}

} // namespace ribbon
