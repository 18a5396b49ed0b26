#pragma once

#include <optional>

#include "engine/data/Json.h"
#include "game/core/SingletonAbstract.h"
#include "game/data/RewardItem.h"

namespace ribbon {

/// One reward of the bar's list, as it is authored.
struct RwProcess {
    int typeRw = 0;  ///< 0 car, 1 cash, 2 nitro, 3 shield
    float value = 0; ///< the car's id, or the amount

    void Describe(Fields& fields);

    bool IsCar() const { return typeRw == 0; }
    Goods GoodsKind() const;
    int Amount() const { return static_cast<int>(value); }
};

/// The bar as it stands, kept across launches.
struct DataRWProcess {
    int indexRW = 0;    ///< the current reward's place in the list
    float curValue = 0; ///< steps filled, 0 to 5
    int countRw = 0;    ///< rewards handed out so far, taken or declined

    void Describe(Fields& fields) { fields("IndexRW", indexRW)("CurValue", curValue)("CountRw", countRw); }
};

/// The reward bar: every finished race earns one step of five, and a full bar hands out the current reward of an
/// authored list: a car, cash, nitro or shield. The first pass goes through the list in order; after it every reward
/// is drawn from the list's third entry on.
///
/// What is due comes from the player level, which every finished race raises, and from the bar's own counters, so a
/// restart neither repeats a step nor loses one; a full bar stays full until its reward is taken or declined, which
/// happens once.
class DataRwProcessManager : public SingletonAbstract<DataRwProcessManager> {
public:
    static constexpr int kSteps = 5;

    using SingletonAbstract::SingletonAbstract;

    void Init();
    /// One step, unless the bar is full.
    void AddValue();
    /// The bar starts again at 0 with the next reward.
    void GetNewRW();
    void SaveData() const;

    bool IsFull() const { return dataRWProcess.curValue >= kSteps; }
    const RwProcess& Current() const;
    /// Steps earned by races and not yet shown.
    int StepsDue() const;
    /// Whether the bar has something to show: a step earned, or a full bar's reward.
    bool IsDue() const { return IsFull() || StepsDue() > 0; }

    /// Pays a full bar's cash, nitro or shield, twice over when `doubled`, and moves on to the next reward. Nothing
    /// when the bar is not full or its reward is a car.
    std::optional<RewardItem> TakeGoods(bool doubled);
    /// Gives a full bar's car, which becomes the player's choice in its own paint, and moves on. False when there is
    /// no car to give.
    bool TakeCar();
    /// Lets a full bar's reward go, and moves on. False when the bar is not full.
    bool Decline();

    const std::vector<RwProcess>& RwProcesses() const { return rwProcesses; }
    DataRWProcess dataRWProcess;

private:
    void LateAwake() override;

    std::vector<RwProcess> rwProcesses;
};

} // namespace ribbon
