#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/data/CarDataObject.h"

namespace ribbon {

struct CarBase {
    int indexSelectCar = 0;
    std::map<int, CarBaseChil> data;

    int& Selected() { return indexSelectCar; }
    void Describe(Fields& fields) { fields("IndexSelectCar", indexSelectCar)("Data", data); }
};

/// One step of a stat line.
struct UpgradeConfig {
    int cashNeed = 0;

    void Describe(Fields& fields) { fields.Required("cashNeed", cashNeed); }
};

/// One step from a transform level to the next.
struct ConfigTransformCar {
    int expCarNeed = 0;

    void Describe(Fields& fields) { fields.Required("expCarNeed", expCarNeed); }
};

/// The transform steps of the cars of one rarity.
struct TransformConfig {
    std::array<ConfigTransformCar, kTopTransformLevel> configs;

    void Describe(Fields& fields) { fields.Required("configs", configs); }
};

/// One of a car's three bodies.
struct CarBodyTemplate {
    std::string path;
    int level = 0;
};

/// The cars, what upgrading them costs, which of them to suggest, and when the garage has something to offer.
class CarDataBaseManager : public SingletonAbstract<CarDataBaseManager, Catalogue<CarDataObject, CarBase>> {
public:
    static constexpr std::array listCarCanBuy{2, 6, 16};
    static constexpr std::array listCarTryNormal{5, 7, 8, 9, 10, 12};
    static constexpr std::array listCarTryHigh{6, 17, 18, 19, 21, 24};

    explicit CarDataBaseManager(Node& node);

    /// The catalogue and the record, then the two price tables.
    Routine InitData();
    float GetProcessLoad() const;

    CarBodyTemplate GetCarBody(int index, int level) const;
    /// A stat of a car with the player's upgrades.
    float Stat(int idCar, int line) const { return Get(idCar).Stat(line, StateOf(idCar)); }

    /// The two cars to suggest buying, or none.
    std::vector<int> GetBuyNewCar() const;
    /// A modest and a fast car to offer for a test drive, or none.
    std::vector<int> GetTryCar() const;

    /// Whether the player can afford some upgrade of this car.
    bool IsNotiCar(int idCar) const;
    bool CheckNotiGarage() const;
    /// The same, but only for what was gained since `InitDataNoti`.
    bool CheckNewNotiGarage();
    void InitDataNoti();

    void AddFullCar() { UnlockAll(); }
    void ResetLevelCar();
    /// Locks the last `numberRemove` - 1 cars.
    void RemoveCar(int numberRemove = 29);

    std::map<int, UpgradeConfig> configUpgrade;        ///< by the line's present level
    std::map<int, TransformConfig> configTransformCar; ///< by rarity

private:
    /// What the player had when the garage was last opened.
    struct CarNotiData {
        int lastCash = 0;
        std::array<int, StatLine::Count> lastCards{};
    };

    void RepairEntry(const CarDataObject& car, CarBaseChil& state) const override;
    bool CanBuyStat(int idCar, int line) const;
    bool CanBuySpecial(int idCar, int line) const;

    int countConfigUpgrade;
    int countConfigTransform;
    std::optional<CarNotiData> carDataNoti;
};

} // namespace ribbon
