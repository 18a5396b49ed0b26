#pragma once

#include "engine/scene/Node.h"
#include "game/core/FloatRange.h"

namespace ribbon {

enum class InitDataState {
    remoteconfig,
    datacar,
    dataskin,
    dataneon,
    datawheel,
    level,
    scenes,
    finish,
    dataMasterPass,
    uiPrefabs,
    map,
};

/// The staged loader. It fills the catalogues and the player's records one after another, a little each frame, then
/// brings up the game scene. The data managers live on its node, which outlives every scene load.
class DataInitManager : public Component {
public:
    /// The stored flags of the two free booster offers, 1 once taken.
    static constexpr const char* nameGetNitro = "get_nitro";
    static constexpr const char* nameGetShield = "get_Shield_Free";

    using Component::Component;

    /// Runs the stages from the beginning.
    void Init();
    /// For development: so many more cards of each kind.
    static void SetCard(int value);

    /// The progress, 0 to 100.
    float CurrentValueBar() const { return currentValueBar; }
    InitDataState State() const { return initDataState; }

private:
    void Awake() override;
    void Start() override;

    Routine InitDataIE();
    Routine MakeAhead();
    /// Runs one manager's loading and moves the bar through `range` as its `GetProcessLoad` rises.
    template <class Manager>
    Routine RunStage(InitDataState stage, FloatRange range, Routine (Manager::*load)());

    float currentValueBar = 0;
    InitDataState initDataState = InitDataState::datacar;
    TaskHandle sequence;
    /// The loader mostly waits between its stages. Meanwhile what the game scene will ask for first, its sounds and
    /// the current stage's track, is made here a piece a frame, so that the scene's first frame finds it ready.
    TaskHandle madeAhead;
    bool mapsRead = false;
};

} // namespace ribbon
