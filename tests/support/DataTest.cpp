/*
 * Boots the game with a Game scene pared down to its mode and energy managers, and waits until
 * that scene is found.
 */
#include "support/DataTest.h"

#include "game/data/DataModeGameController.h"
#include "game/features/energy/EnergyManager.h"
#include "game/features/energy/EnergySystem.h"

namespace ribbon {

void DataTest::Load() {
    Boot();
    Scenes().Define(SceneName::Game, [](Scene& scene) {
        Node& node = scene.Add<DataModeGameController>("Managers").GetNode();
        node.Add<EnergySystem>();
        node.Add<EnergyManager>();
    });
    ASSERT_TRUE(RunUntil([] { return Scenes().Find(SceneName::Game); }));
}

void DataTest::LoadAt(DateTime now) {
    // The running game ends first, so that the next one starts at the given time.
    Quit();
    SetNow(now);
    Load();
}

} // namespace ribbon
