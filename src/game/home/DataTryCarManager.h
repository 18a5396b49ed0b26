#pragma once

#include "engine/data/Json.h"
#include "engine/time/DateTime.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// How a car is dressed for a test drive, as content/Data/TryCar.json gives it.
struct TryCarConfig {
    int idCar = 0;
    int indexSkin = 0;
    int indexWheel = 0; ///< only carried along: the drive draws a wheel set
    int indexLevel = 2; ///< the transform level of the body

    /// The picture source of the car so dressed.
    std::string Picture() const;

    void Describe(Fields& fields) {
        fields.Required("IdCar", idCar).Required("IndexSkin", indexSkin)("IndexWheel", indexWheel);
        fields("IndexLevel", indexLevel);
    }
};

/// The test-drive offer: two locked cars, chosen once for good, each of which may be driven in one race for a watched
/// ad. It counts finished races toward the offer and keeps the start of the offer's countdown.
class DataTryCarManager : public SingletonAbstract<DataTryCarManager> {
public:
    static constexpr const char* kTriedKey = "DataCarTry";
    static constexpr const char* kCountDownKey = "TimeCountDownTryCar";
    /// Finished races that must pass before the offer comes back.
    static constexpr int kRacesBeforeOffer = 5;

    using SingletonAbstract::SingletonAbstract;

    /// The offered cars and whether each has been driven: loaded, read from the store or chosen now.
    const std::map<int, bool>& GetTryCarData();
    /// None for a car that is not authored for test drives.
    const TryCarConfig* GetTryCarData(int idCar) const;
    /// The car has been driven. Saves.
    void SetTriedCar(int idCar);
    /// Chooses the cars afresh and saves them; with no lockable cars there are none.
    void SetTryCarData();
    /// Whether some offered car has not been driven yet.
    bool HasUntriedCar();

    /// The offer's countdown begins now. Saves.
    void SetTimeCountDown() const;
    /// When it last began; the earliest moment when it never did or the store cannot be read.
    DateTime GetTimeCountDown() const;

    /// Whether the offer is due again.
    bool CanShow() const;
    /// A race has been finished.
    void AddCountPlayed();
    void ResetCountPlayed() { countPlayed = 1; }

    int countPlayed = 0;
    bool isShowing = false; ///< the countdown is running
    bool canShowUI = false;
    bool isTryingCar = false;

private:
    void SaveData() const;

    std::optional<std::map<int, bool>> dicTryCar;
};

} // namespace ribbon
